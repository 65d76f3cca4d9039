// Message boxes: text, caption, buttons and icon, answered by the user and written to the transcript.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/Transcript.h"
#include "host/editor/User.h"

#include <functional>
#include <string>

namespace win {

class Dialog;
class Window;
class WindowSystem;

// Button sets and icons; the values are the window system's own.
namespace message_box {
constexpr unsigned ok = 0x0;
constexpr unsigned ok_cancel = 0x1;
constexpr unsigned yes_no = 0x4;
constexpr unsigned buttons_mask = 0xF;
constexpr unsigned icon_stop = 0x10;
constexpr unsigned icon_question = 0x20;
constexpr unsigned icon_exclamation = 0x30;
constexpr unsigned icon_information = 0x40;
constexpr unsigned icon_mask = 0xF0;
}

struct MessageBoxRequest {
    std::string text;
    // Callers pass the host application's title when the box names none.
    std::string caption;
    unsigned type { message_box::ok };
    Window* owner { nullptr };
};

// Writes the box to the transcript, shows its window (on_shown may picture it), asks the user until
// the answer fits the buttons (Esc answers Cancel where there is one and OK in an OK box), echoes it
// and returns the command id of the button. The owner is disabled while the box is open. Fails when
// the user fails or the button set is unknown.
base::ErrorOr<int> run_message_box(WindowSystem&, MessageBoxRequest const&, editor::User&, editor::Transcript&,
    std::function<void(Dialog&)> const& on_shown = {});

}
