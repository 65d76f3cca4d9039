// Handing out script lines as answers.
#include "host/editor/ScriptUser.h"

#include "host/base/Utf8Text.h"
#include "host/editor/ScriptText.h"

#include <cstdio>

namespace editor {

// Turns a script's text into answers the host asks for one at a time, keeping one parsed line in
// reserve. Making a user walks the whole text once with a throwaway reader, so that a malformed
// line surfaces there; the user's own reader then starts again from the top and fills m_pending.
// next() fits the pending line to the question, notes its number and source for later refusals,
// and reads ahead. The first failure is kept, and later questions, refusals and reports return it
// again.
base::ErrorOr<ScriptUser> ScriptUser::load(std::string const& path)
{
    auto const text = TRY(read_script_file(path));
    return from_text(path, text.utf8);
}

base::ErrorOr<ScriptUser> ScriptUser::from_text(std::string file_name, std::string_view text, UnknownCommands unknown_commands)
{
    return from_text(std::move(file_name), std::make_shared<std::string const>(text), unknown_commands);
}

base::ErrorOr<ScriptUser> ScriptUser::from_text(std::string file_name, std::shared_ptr<std::string const> text, UnknownCommands unknown_commands)
{
    ScriptReader check(file_name, *text);
    while (TRY(check.next())) { }
    return ScriptUser(std::move(file_name), std::move(text), unknown_commands);
}

// The fields are initialised in their declared order: file_name is copied before it is moved into
// the reader, and m_text is filled before the reader takes its view of it.
ScriptUser::ScriptUser(std::string file_name, std::shared_ptr<std::string const> text, UnknownCommands unknown_commands)
    : m_file_name(file_name)
    , m_text(std::move(text))
    , m_reader(std::move(file_name), *m_text)
    , m_unknown_commands(unknown_commands)
{
    read_ahead();
}

void ScriptUser::read_ahead()
{
    auto line = m_reader.next();
    VERIFY(!line.is_error());
    m_pending = line.release_value();
}

std::string ScriptUser::place(int line) const { return "script " + m_file_name + ":" + std::to_string(line); }

base::Error ScriptUser::fail(int line, std::string_view reason)
{
    m_failure = base::Error::from_string(place(line) + ": " + std::string(reason));
    return *m_failure;
}

base::ErrorOr<void> ScriptUser::report_unknown_command(std::string_view name)
{
    if (m_failure)
        return *m_failure;
    int const line = m_last_number;
    std::string const reason = "unknown command \"" + base::excerpt(name) + "\"";
    if (m_unknown_commands == UnknownCommands::Fail)
        return fail(line, reason);
    std::fprintf(stderr, "%s: %s\n", place(line).c_str(), reason.c_str());
    return {};
}

base::ErrorOr<Answer> ScriptUser::next(Question question)
{
    if (m_failure)
        return *m_failure;
    // Running out is a normal end where a command is asked for, and a failure in the middle of
    // one.
    if (is_finished()) {
        if (question == Question::Command)
            return Answer { EndOfInput {} };
        return fail(m_last_number, "the script ended while the host expects " + std::string(describe(question)));
    }
    ScriptLine& line = *m_pending;
    Answer answer = line.answer;
    if (!fit_answer(answer, question))
        return fail(line.number, "expected " + std::string(describe(question)) + ", got '" + base::excerpt(line.source) + "'");
    // Number and source are taken before read_ahead() replaces m_pending, which line refers to.
    m_last_number = line.number;
    m_last_source = std::move(line.source);
    read_ahead();
    // Named, so that g++ 12 sees the variant initialised (its maybe-uninitialized check misfires on
    // a variant returned into ErrorOr's variant).
    base::ErrorOr<Answer> result(std::move(answer));
    return result;
}

base::ErrorOr<void> ScriptUser::reject(std::string_view reason)
{
    if (m_failure)
        return *m_failure;
    // A refusal needs an answer already handed out; the number is 0 until then.
    VERIFY(m_last_number > 0);
    return fail(m_last_number, reason);
}

base::ErrorOr<void> ScriptUser::reject(Question expected)
{
    if (m_failure)
        return *m_failure;
    VERIFY(m_last_number > 0);
    return reject("expected " + std::string(describe(expected)) + ", got '" + base::excerpt(m_last_source) + "'");
}

}
