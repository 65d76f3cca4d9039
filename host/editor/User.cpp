// Which answers fit which question, and the typed questions of dialogs and message boxes.
#include "host/editor/User.h"

#include "host/editor/ScriptLanguage.h"

namespace editor {

// Decides whether an answer suits the question asked and brings it into the form the asker
// expects. fit_answer() first turns message box shorthand into a reply, then checks the kind of
// answer, and last turns Esc into the cancel of a dialog or message box. The typed questions of
// User build on this, taking one expected type out of what next() returns.
char const* describe(Question question)
{
    switch (question) {
    case Question::Command:
        return "a command";
    case Question::Point:
        return "a point";
    case Question::Corner:
        return "a corner";
    case Question::Entity:
        return "an entity";
    case Question::Selection:
        return "a selection";
    case Question::Keyword:
        return "a keyword";
    case Question::Text:
        return "a text";
    case Question::Dialog:
        return "a dialog action";
    case Question::MessageBox:
        return "a message box answer";
    }
    VERIFY_NOT_REACHED();
}

namespace {

bool is_command_line(Question question) { return question != Question::Dialog && question != Question::MessageBox; }

}

namespace {

// At a message box, Enter and a typed button name answer as well as "@answer": what a person tries.
void as_message_box_reply(Answer& answer)
{
    // Text that names no button stays a TypedLine, which fit_answer() then refuses at a message
    // box.
    if (auto const* typed = std::get_if<TypedLine>(&answer)) {
        if (auto const reply = message_box_button_named(typed->text))
            answer = *reply;
    } else if (auto const* action = std::get_if<DialogAction>(&answer); action && action->kind == DialogAction::Kind::Enter) {
        answer = MessageBoxReply { MessageBoxReply::Button::Default };
    }
}

}

bool fit_answer(Answer& answer, Question question)
{
    if (question == Question::MessageBox)
        as_message_box_reply(answer);
    // Only the kind is judged here, not whether a typed text makes sense as a point or keyword. A
    // kind without a branch of its own fits the command prompt alone.
    bool const fits = std::visit(
        [&](auto const& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, TypedLine>)
                return is_command_line(question);
            else if constexpr (std::is_same_v<A, EscapeKey>)
                return true;
            else if constexpr (std::is_same_v<A, EntityPick>)
                return question == Question::Entity;
            else if constexpr (std::is_same_v<A, Selecting>)
                return question == (a.is_preselection ? Question::Command : Question::Selection);
            else if constexpr (std::is_same_v<A, DialogAction>)
                return question == Question::Dialog || (question == Question::Command && a.kind == DialogAction::Kind::Panel);
            else if constexpr (std::is_same_v<A, MessageBoxReply>)
                return question == Question::MessageBox;
            else
                return question == Question::Command;
        },
        answer);
    // A refused answer is still as it came in, since the message box rewriting yields only replies
    // that fit.
    if (!fits)
        return false;
    // At the other questions Esc stays an EscapeKey.
    if (std::holds_alternative<EscapeKey>(answer)) {
        if (question == Question::Dialog)
            answer = DialogAction::of(DialogAction::Kind::Escape);
        else if (question == Question::MessageBox)
            answer = MessageBoxReply { MessageBoxReply::Button::Escape };
    }
    return true;
}

base::ErrorOr<DialogAction> User::next_dialog_action()
{
    auto answer = TRY(next(Question::Dialog));
    // std::get throws on another type, so an implementation of next() must return a DialogAction
    // here, for Esc as well, as fit_answer() arranges.
    return std::get<DialogAction>(std::move(answer));
}

base::ErrorOr<MessageBoxReply> User::next_message_box_reply()
{
    auto answer = TRY(next(Question::MessageBox));
    return std::get<MessageBoxReply>(answer);
}

}
