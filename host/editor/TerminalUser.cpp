// Terminal input through the line editor, and the terminal's side of the transcript.
#include "host/editor/TerminalUser.h"

#include "host/base/Blanks.h"
#include "host/base/Utf8Text.h"
#include "host/editor/ScriptLanguage.h"

#include <clocale>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace editor {

namespace {

constexpr std::string_view dialog_prompt = "对话框 (? 列出写法): ";

constexpr std::string_view dialog_help = "对话框里可以输入:\n"
                                         "  ID             按下控件 ID, 同 @click ID\n"
                                         "  ID=文字        把控件 ID 的文字改为 文字, 同 @text ID 文字\n"
                                         "  回车           按下默认按钮, 同 @enter\n"
                                         "  Esc, Ctrl-C    取消对话框, 同 @esc\n"
                                         "  以及脚本的对话框行: @choose ID 文字, @choose ID #序号, @check ID on|off,\n"
                                         "  @check ID 文字 on|off, @dblclick ID 文字, @dialog ID\n";

}

TerminalUser::TerminalUser()
    : m_editor(STDIN_FILENO, STDOUT_FILENO)
{
    // The line editor decodes UTF-8 itself; the C library's character type follows when the
    // system has a UTF-8 locale, so that code converting wide characters agrees.
    for (char const* name : { "C.UTF-8", "C.utf8", "en_US.UTF-8" })
        if (std::setlocale(LC_CTYPE, name))
            break;
}

TranscriptSink TerminalUser::sink()
{
    return { [this](std::string_view text) { write(text); }, true };
}

void TerminalUser::show(std::string_view text)
{
    // A prompt standing open (a message box's line) is asked again below the text.
    if (!m_open_line.empty())
        m_prompt = m_open_line;
    write(text);
}

void TerminalUser::write(std::string_view raw)
{
    std::string const safe = base::shown_safely(raw, true);
    std::string_view text = safe;
    // After a typed line the terminal already stands at the start of a new line.
    if (m_after_typed_line && text.starts_with('\n'))
        text.remove_prefix(1);
    m_after_typed_line = false;
    size_t const line_end = text.rfind('\n');
    if (line_end != std::string_view::npos) {
        std::fwrite(m_open_line.data(), 1, m_open_line.size(), stdout);
        std::fwrite(text.data(), 1, line_end + 1, stdout);
        m_open_line.assign(text.substr(line_end + 1));
        m_after_left_prompt = false;
    } else {
        m_open_line.append(text);
    }
    std::fflush(stdout);
}

void TerminalUser::end_shown_line()
{
    if (m_open_line.empty() && !m_after_left_prompt)
        return;
    std::fwrite(m_open_line.data(), 1, m_open_line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    m_open_line.clear();
    m_after_left_prompt = false;
    m_after_typed_line = true;
}

std::string TerminalUser::prompt_for(Question question) const
{
    if (!m_open_line.empty())
        return m_open_line;
    if (question == Question::Dialog)
        return std::string(dialog_prompt);
    // Nothing new printed: the question is asked again after a refusal, so its prompt comes back.
    return m_prompt;
}

void TerminalUser::record_taken_answer()
{
    if (m_unrecorded_answer && m_answer_record)
        m_answer_record->answer_taken(*m_unrecorded_answer);
    m_unrecorded_answer.reset();
}

base::ErrorOr<Answer> TerminalUser::taken(Answer answer)
{
    m_unrecorded_answer = script_line_of(answer);
    if (m_unrecorded_answer && m_answer_record)
        m_answer_record->answer_given();
    base::ErrorOr<Answer> result(std::move(answer));
    return result;
}

std::optional<Answer> TerminalUser::answer_typed(std::string const& typed, Question question)
{
    if (question == Question::Dialog) {
        if (base::without_outer_blanks(typed) == "?") {
            write(dialog_help);
            return std::nullopt;
        }
        if (auto action = dialog_short_form(typed))
            return Answer { std::move(*action) };
    }
    auto parsed = parse_script_line(typed);
    if (parsed.is_error()) {
        std::fprintf(stderr, "%s\n", base::shown_safely(parsed.error().message()).c_str());
        return std::nullopt;
    }
    if (!parsed.value())
        return std::nullopt;
    return std::move(*parsed.value());
}

base::ErrorOr<Answer> TerminalUser::next(Question question)
{
    record_taken_answer();
    while (true) {
        m_prompt = prompt_for(question);
        auto edited = m_editor.read_line(m_prompt, question == Question::Command, question == Question::Command ? m_complete : Completer {});
        m_open_line.clear();
        if (edited.end != EditedLine::End::Enter) {
            // Inside a command the end of input is Esc, and is shown as Esc is.
            bool const ends_session = edited.end == EditedLine::End::EndOfInput && question == Question::Command;
            if (ends_session)
                std::fputc('\n', stdout);
            m_after_typed_line = ends_session;
            m_after_left_prompt = !ends_session;
            // A dialog's Esc is echoed nowhere else, and the person should see it was taken.
            if (!ends_session && question == Question::Dialog)
                write("*取消*");
            Answer end = ends_session ? Answer { EndOfInput {} } : Answer { EscapeKey {} };
            fit_answer(end, question);
            return taken(std::move(end));
        }
        m_after_typed_line = true;
        m_last_line = std::move(edited.text);
        if (question == Question::Command)
            m_editor.add_history(m_last_line);
        auto answer = answer_typed(m_last_line, question);
        if (!answer)
            continue;
        if (fit_answer(*answer, question))
            return taken(std::move(*answer));
        (void)reject(question);
    }
}

base::ErrorOr<void> TerminalUser::reject(std::string_view reason)
{
    if (m_unrecorded_answer && m_answer_record)
        m_answer_record->answer_refused();
    m_unrecorded_answer.reset();
    end_shown_line();
    std::fprintf(stderr, "%s\n", base::shown_safely(reason).c_str());
    return {};
}

base::ErrorOr<void> TerminalUser::reject(Question expected)
{
    // What a person can type at a message box or a dialog is more than the script's forms.
    std::string const takes = expected == Question::MessageBox
        ? "Enter for the default button, a button's name or its first letter (Y, N, OK, C)"
        : expected == Question::Dialog ? "a control's ID, ID=TEXT, Enter or a dialog line such as @click ID (? lists them)"
                                       : std::string(describe(expected));
    return reject("expected " + takes + ", got '" + base::excerpt(m_last_line) + "'");
}

}
