// Pictures of windows as the screen shows them: the frame and caption, then every visible window
// erased and painted through its own messages, so owner-drawn controls paint themselves.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Canvas.h"
#include "host/win/Window.h"

#include <optional>
#include <string>
#include <string_view>

namespace win {

// The window and its descendants, window-sized.
base::ErrorOr<Canvas> picture_of(Window&);

// The dialog on top of the others among the shown top-level windows, if any.
class Dialog* topmost_dialog(class WindowSystem&);

// Writes the pictures of the windows shown during a run into a folder, numbered in order with a
// label: "001-dialog-208.png", "002-dialog-208.png", "003-panel.png" and so on.
class DialogPictureWriter {
public:
    explicit DialogPictureWriter(std::string folder)
        : m_folder(std::move(folder))
    {
    }
    // Returns the path written.
    base::ErrorOr<std::string> write(Window&, std::string_view label);
    // The dialog labelled with its template id, a message box as "message-box".
    base::ErrorOr<std::string> write_dialog(class Dialog&);
    // The topmost dialog, labelled as write_dialog labels it; nothing when no dialog is shown.
    base::ErrorOr<std::optional<std::string>> write_topmost_dialog(WindowSystem&);

private:
    std::string m_folder;
    int m_count { 0 };
};

}
