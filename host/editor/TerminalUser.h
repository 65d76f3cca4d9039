// A person at a terminal: answers typed with line editing and history, in the script language's forms.
#pragma once

#include "host/editor/Transcript.h"
#include "host/editor/User.h"

#include <string>

namespace editor {

// Reads standard input; the only code that does. An answer that does not fit is explained on
// standard error and asked for again, so a person is never stopped for a typing slip. The end
// of input (Ctrl-D) ends the session at the idle prompt and is Esc anywhere else.
class TerminalUser final : public User {
public:
    TerminalUser();

    // Standard output for the transcript. The open line (the prompt) is held back and shown by
    // the line editor, so that editing redraws it.
    TranscriptSink sink();

    base::ErrorOr<Answer> next(Question) override;
    base::ErrorOr<void> reject(std::string_view reason) override;
    base::ErrorOr<void> reject(Question expected) override;

private:
    void write(std::string_view text);

    std::string m_open_line;
    std::string m_last_line;
    bool m_after_typed_line { false };
};

}
