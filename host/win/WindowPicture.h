// Pictures of windows as the screen shows them: the frame and caption, then every visible window
// erased and painted through its own messages, so owner-drawn controls paint themselves.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Canvas.h"
#include "host/win/Window.h"

#include <string>

namespace win {

// The window and its descendants, window-sized.
base::ErrorOr<Canvas> picture_of(Window&);

// Writes the pictures of the dialogs shown during a run into a folder, numbered in order:
// "001-dialog-208.png", "002-dialog-208.png" and so on.
class DialogPictureWriter {
public:
    explicit DialogPictureWriter(std::string folder)
        : m_folder(std::move(folder))
    {
    }
    base::ErrorOr<std::string> write(Window& dialog, int template_id);

private:
    std::string m_folder;
    int m_count { 0 };
};

}
