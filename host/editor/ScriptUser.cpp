// Handing out script lines as answers.
#include "host/editor/ScriptUser.h"

#include <cerrno>
#include <fstream>
#include <sstream>

namespace editor {

base::ErrorOr<ScriptUser> ScriptUser::load(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return base::Error::from_errno("cannot open script " + path, errno);
    std::stringstream text;
    text << file.rdbuf();
    return from_text(path, text.str());
}

base::ErrorOr<ScriptUser> ScriptUser::from_text(std::string file_name, std::string_view text)
{
    auto lines = TRY(parse_script(file_name, text));
    return ScriptUser(std::move(file_name), std::move(lines));
}

base::Error ScriptUser::fail(int line, std::string_view reason)
{
    m_failure = base::Error::from_string("script " + m_file_name + ":" + std::to_string(line) + ": " + std::string(reason));
    return *m_failure;
}

base::ErrorOr<Answer> ScriptUser::next(Question question)
{
    if (m_failure)
        return *m_failure;
    if (is_finished()) {
        if (question == Question::Command)
            return Answer { EndOfInput {} };
        int const last_line = m_lines.empty() ? 0 : m_lines.back().number;
        return fail(last_line, "the script ended while the host expects " + std::string(describe(question)));
    }
    auto const& line = m_lines[m_next];
    Answer answer = line.answer;
    if (!fit_answer(answer, question))
        return fail(line.number, "expected " + std::string(describe(question)) + ", got '" + line.source + "'");
    ++m_next;
    // Named, so that g++ 12 sees the variant initialised (its maybe-uninitialized check misfires on
    // a variant returned into ErrorOr's variant).
    base::ErrorOr<Answer> result(std::move(answer));
    return result;
}

base::ErrorOr<void> ScriptUser::reject(std::string_view reason)
{
    if (m_failure)
        return *m_failure;
    VERIFY(m_next > 0);
    return fail(m_lines[m_next - 1].number, reason);
}

base::ErrorOr<void> ScriptUser::reject(Question expected)
{
    if (m_failure)
        return *m_failure;
    VERIFY(m_next > 0);
    return reject("expected " + std::string(describe(expected)) + ", got '" + m_lines[m_next - 1].source + "'");
}

}
