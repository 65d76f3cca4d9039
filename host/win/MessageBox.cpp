// Message boxes answered through the user.
#include "host/win/MessageBox.h"

#include "host/win/DisabledOwner.h"
#include "host/win/Message.h"
#include "host/win/MessageBoxWindow.h"
#include "host/win/WindowSystem.h"
#include "host/win/Window.h"

#include <optional>

namespace win {

namespace {

using Button = editor::MessageBoxReply::Button;

// Puts a message box to the user and turns the reply into a command id. run_message_box reduces
// the request's type to a button set, prints the box and hands over to answer_in_window, which
// keeps a window open while fitting_answer loops over replies. answer_of decides whether a reply
// fits the set, and its Choice carries both the id to return and the label to echo. The set is
// checked up front, since with an unknown one answer_of would match no reply and the loop would
// run until the user failed.
struct Choice {
    int id;
    char const* label;
};

// An empty result means the box has no such button. Escape on a yes_no box is one such case, so it
// is refused rather than read as No.
std::optional<Choice> answer_of(unsigned buttons, Button reply)
{
    switch (buttons) {
    case message_box::ok:
        if (reply == Button::Ok || reply == Button::Escape || reply == Button::Default)
            return Choice { command_id::ok, "确定" };
        return std::nullopt;
    case message_box::ok_cancel:
        if (reply == Button::Ok || reply == Button::Default)
            return Choice { command_id::ok, "确定" };
        if (reply == Button::Escape || reply == Button::Cancel)
            return Choice { command_id::cancel, "取消" };
        return std::nullopt;
    case message_box::yes_no:
        // The first button is the default one.
        if (reply == Button::Yes || reply == Button::Default)
            return Choice { command_id::yes, "是" };
        if (reply == Button::No)
            return Choice { command_id::no, "否" };
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

char const* buttons_named(unsigned buttons)
{
    switch (buttons) {
    case message_box::ok:
        return "[确定]";
    case message_box::ok_cancel:
        return "[确定] [取消]";
    case message_box::yes_no:
        return "[是] [否]";
    default:
        return "";
    }
}

// Asks the user until the reply fits the buttons.
base::ErrorOr<Choice> fitting_answer(editor::User& user, unsigned buttons)
{
    for (;;) {
        auto const reply = TRY(user.next_message_box_reply());
        if (auto const choice = answer_of(buttons, reply.button))
            return *choice;
        TRY(user.reject(std::string("the message box offers ") + buttons_named(buttons)));
    }
}

// The box's window is shown, with its owner disabled, while the user answers.
base::ErrorOr<Choice> answer_in_window(WindowSystem& system, MessageBoxRequest const& request, unsigned buttons, editor::User& user,
    std::function<void(Dialog&)> const& on_shown)
{
    Dialog& window = *TRY(create_message_box_window(system, request));
    DisabledOwner const disabled_owner(request.owner);
    window.show(true);
    if (on_shown)
        on_shown(window);
    // Held as a value or error instead of unwrapped with TRY, so that the window is destroyed when
    // the user fails too.
    auto answer = fitting_answer(user, buttons);
    system.destroy_window(window);
    return answer;
}

}

base::ErrorOr<int> run_message_box(WindowSystem& system, MessageBoxRequest const& request, editor::User& user, editor::Transcript& transcript,
    std::function<void(Dialog&)> const& on_shown)
{
    // Drops the icon bits: a type of 0x24 leaves 0x4, which is yes_no, with icon_question removed.
    unsigned const buttons = request.type & message_box::buttons_mask;
    if (buttons != message_box::ok && buttons != message_box::ok_cancel && buttons != message_box::yes_no)
        return base::Error::from_string("message box '" + request.text + "': button set " + std::to_string(buttons) + " is not OK, OK-Cancel or Yes-No");
    transcript.print("\n[" + request.caption + "] " + request.text + " " + buttons_named(buttons));
    Choice const choice = TRY(answer_in_window(system, request, buttons, user, on_shown));
    transcript.echo(choice.label);
    return choice.id;
}

}
