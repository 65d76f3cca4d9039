// The one way a person reaches the host: every question the host asks is answered through a User.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/Answer.h"

#include <optional>
#include <string_view>

namespace editor {

class User {
public:
    virtual ~User() = default;

    // The next answer, of a kind that fits the question (an Escape asked in a dialog comes back as a
    // dialog action). A script whose next line does not fit, or that has ended while the host still
    // asks, fails with its file and line; after a failure every later question fails the same way,
    // so callers that can only cancel may do so and the failure still ends the run.
    virtual base::ErrorOr<Answer> next(Question) = 0;

    // The last answer was of a fitting kind but makes no sense here (a point that does not parse,
    // a control the dialog lacks). A script fails with its place and the reason; a person is told
    // and is asked again, so this returns success.
    virtual base::ErrorOr<void> reject(std::string_view reason) = 0;
    // The same with "expected <question>, got '<answer>'" as the reason.
    virtual base::ErrorOr<void> reject(Question expected) = 0;

    // A command name typed at the prompt that names no command, after the host said so. A script
    // tells its file and line, and fails when unknown commands are to stop it.
    virtual base::ErrorOr<void> report_unknown_command(std::string_view) { return {}; }

    // True once the user has failed, so that no question is put to them any more.
    virtual bool has_failed() const { return false; }

    base::ErrorOr<DialogAction> next_dialog_action();
    base::ErrorOr<MessageBoxReply> next_message_box_reply();
};

// Turns the answer into the form that fits the question; false when it does not fit.
bool fit_answer(Answer& answer, Question question);

}
