// A person at a terminal: answers typed with line editing and history, in the script language's forms.
#pragma once

#include "host/editor/AnswerRecord.h"
#include "host/editor/InterruptKey.h"
#include "host/editor/LineEditor.h"
#include "host/editor/Transcript.h"
#include "host/editor/User.h"

#include <optional>
#include <string>

namespace editor {

// Reads standard input; the only code that does. An answer that does not fit is explained on
// standard error and the prompt is shown again, so a person is never stopped for a typing slip.
// Esc and Ctrl-C answer as "@esc" does. The end of input (Ctrl-D) ends the session at the idle
// prompt and is Esc anywhere else. Input and output are UTF-8 whatever the locale.
class TerminalUser final : public User {
public:
    TerminalUser();

    // Standard output for the transcript. The open line (the prompt) is held back and shown by
    // the line editor, so that editing redraws it.
    TranscriptSink sink();
    // Text for the terminal alone, such as a dialog drawn as text.
    void show(std::string_view text);

    // What Tab completes at the command prompt.
    void set_completer(Completer complete) { m_complete = std::move(complete); }
    // Where the answers are written down as script lines; not owned, outlives the user.
    void set_answer_record(AnswerRecord* record) { m_answer_record = record; }

    base::ErrorOr<Answer> next(Question) override;
    base::ErrorOr<void> reject(std::string_view reason) override;
    base::ErrorOr<void> reject(Question expected) override;

private:
    void write(std::string_view text);
    // A reason on standard error comes on a line of its own, after what the host printed since the
    // answer was typed, and below a prompt that Esc or Ctrl-C left standing.
    void end_shown_line();
    std::string prompt_for(Question question) const;
    // The typed line as an answer; nothing when it is not one (told on standard error) or was a
    // request for help.
    std::optional<Answer> answer_typed(std::string const& typed, Question question);
    base::ErrorOr<Answer> taken(Answer answer);
    void record_taken_answer();

    InterruptKey m_interrupt_key;
    LineEditor m_editor;
    Completer m_complete;
    AnswerRecord* m_answer_record { nullptr };
    std::string m_open_line;
    std::string m_prompt;
    std::string m_last_line;
    // The last answer, written down when the host asks again without having refused it.
    std::optional<std::string> m_unrecorded_answer;
    bool m_after_typed_line { false };
    // The cursor stands after a prompt the line editor left without a line end.
    bool m_after_left_prompt { false };
};

}
