// Terminal input through the line editor, and the terminal's side of the transcript.
#include "host/editor/TerminalUser.h"

#include "host/editor/ScriptLanguage.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <editline/readline.h>
#include <memory>

namespace editor {

TerminalUser::TerminalUser()
{
    // The line editor measures UTF-8 prompts and input by the character type of the locale.
    std::setlocale(LC_CTYPE, "");
}

TranscriptSink TerminalUser::sink()
{
    return { [this](std::string_view text) { write(text); }, true };
}

void TerminalUser::write(std::string_view text)
{
    // After a typed line the terminal already stands at the start of a new line.
    if (m_after_typed_line && text.starts_with('\n'))
        text.remove_prefix(1);
    m_after_typed_line = false;
    size_t const line_end = text.rfind('\n');
    if (line_end != std::string_view::npos) {
        std::fwrite(m_open_line.data(), 1, m_open_line.size(), stdout);
        std::fwrite(text.data(), 1, line_end + 1, stdout);
        m_open_line.assign(text.substr(line_end + 1));
    } else {
        m_open_line.append(text);
    }
    std::fflush(stdout);
}

base::ErrorOr<Answer> TerminalUser::next(Question question)
{
    while (true) {
        std::unique_ptr<char, decltype(&std::free)> const typed(readline(m_open_line.c_str()), &std::free);
        m_open_line.clear();
        m_after_typed_line = true;
        if (!typed) {
            std::fputc('\n', stdout);
            Answer end = question == Question::Command ? Answer { EndOfInput {} } : Answer { EscapeKey {} };
            fit_answer(end, question);
            base::ErrorOr<Answer> result(std::move(end));
            return result;
        }
        m_last_line = typed.get();
        if (!m_last_line.empty())
            add_history(typed.get());
        auto parsed = parse_script_line(m_last_line);
        if (parsed.is_error()) {
            std::fprintf(stderr, "%s\n", parsed.error().message().c_str());
            continue;
        }
        if (!parsed.value())
            continue;
        Answer answer = std::move(*parsed.value());
        if (fit_answer(answer, question)) {
            base::ErrorOr<Answer> result(std::move(answer));
            return result;
        }
        (void)reject(question);
    }
}

base::ErrorOr<void> TerminalUser::reject(std::string_view reason)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(reason.size()), reason.data());
    return {};
}

base::ErrorOr<void> TerminalUser::reject(Question expected)
{
    return reject("expected " + std::string(describe(expected)) + ", got '" + m_last_line + "'");
}

}
