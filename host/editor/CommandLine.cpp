// The prompt-answer-echo cycle and the queues of input typed by the program.
#include "host/editor/CommandLine.h"

#include <algorithm>

namespace editor {

namespace {

// Blanks and line feeds end typed answers as Enter does.
std::vector<std::string> typed_pieces(std::string_view text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // Each blank or line feed closes a piece, even an empty one: "L 0,0  5,5" with two blanks in
    // the middle gives "L", "0,0", "" and "5,5", and the empty piece answers as Enter alone.
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ' || text[at] == '\n') {
            pieces.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    // Text after the last separator counts as ended too, while a trailing separator adds no extra
    // piece: "L" and "L " both give just "L".
    if (start < text.size())
        pieces.emplace_back(text.substr(start));
    return pieces;
}

}

void CommandLine::queue_typed(std::string_view text)
{
    for (auto& piece : typed_pieces(text))
        m_waiting_typed.push_back(std::move(piece));
}

void CommandLine::type_ahead(std::string_view text)
{
    // Code answers stay at the front of the queue, so the first typed entry marks where they end.
    // Inserting into a deque invalidates its iterators, so the loop goes on from the one insert
    // returns, which also keeps the pieces in their order.
    auto at = std::find_if(m_queue.begin(), m_queue.end(), [](Queued const& queued) { return !queued.from_code; });
    for (auto& piece : typed_pieces(text))
        at = std::next(m_queue.insert(at, { std::move(piece), false }));
}

void CommandLine::release_typed()
{
    for (auto& text : m_waiting_typed)
        m_queue.push_back({ std::move(text), false });
    m_waiting_typed.clear();
}

void CommandLine::push_code_answers(std::vector<std::string> answers)
{
    // Pushing to the front reverses the order, so the answers are walked from the last to the
    // first.
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer)
        m_queue.push_front({ std::move(*answer), true });
}

bool CommandLine::has_code_answers() const { return !m_queue.empty() && m_queue.front().from_code; }

void CommandLine::drop_code_answers()
{
    // Stops at the first typed entry, which leaves typed input in place for later questions.
    while (has_code_answers())
        m_queue.pop_front();
}

void CommandLine::echo(Answer const& answer, bool shown)
{
    if (!shown)
        return;
    if (auto const* typed = std::get_if<TypedLine>(&answer))
        m_transcript.echo(typed->text);
    else if (std::holds_alternative<EscapeKey>(answer))
        m_transcript.print("*取消*");
}

base::ErrorOr<Answer> CommandLine::next_answer(Question question, std::string_view prompt)
{
    // A user who has failed is not asked again: no prompt is left standing after the failure.
    if (m_queue.empty() && m_user.has_failed())
        return m_user.next(question);
    // Read before the queue is popped, as the entry's origin decides whether both prompt and
    // answer are shown.
    bool const from_code = has_code_answers();
    bool const shown = !from_code || !code_echo || code_echo();
    if (shown)
        m_transcript.print(prompt);
    // The reject overloads and report_unknown_command consult this later: a bad queued answer
    // passes quietly, a bad one from the user is passed on to the user.
    m_last_was_queued = !m_queue.empty();
    if (m_last_was_queued) {
        // A queued entry comes back as a TypedLine whatever the question was;
        // CommandProcessor::run_sent relies on that.
        Answer answer = TypedLine { std::move(m_queue.front().text) };
        m_queue.pop_front();
        echo(answer, shown);
        return answer;
    }
    Answer answer = TRY(m_user.next(question));
    echo(answer, true);
    return answer;
}

base::ErrorOr<Answer> CommandLine::ask(Question question, std::string_view prompt)
{
    while (true) {
        Answer answer = TRY(next_answer(question, prompt));
        auto const* typed = std::get_if<TypedLine>(&answer);
        // At the command prompt the apostrophe stays on the name, and CommandProcessor::find
        // strips it there.
        if (question == Question::Command || !typed || !typed->text.starts_with('\'') || !on_transparent_command)
            return answer;
        TRY(on_transparent_command(std::string_view(typed->text).substr(1)));
    }
}

base::ErrorOr<void> CommandLine::reject(Question expected)
{
    if (m_last_was_queued)
        return {};
    return m_user.reject(expected);
}

base::ErrorOr<void> CommandLine::reject(std::string_view reason)
{
    if (m_last_was_queued)
        return {};
    return m_user.reject(reason);
}

base::ErrorOr<void> CommandLine::report_unknown_command(std::string_view name)
{
    if (m_last_was_queued)
        return {};
    return m_user.report_unknown_command(name);
}

}
