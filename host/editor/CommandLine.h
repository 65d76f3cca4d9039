// Asking one question on the command line: the prompt, the answer (queued input first), its echo.
#pragma once

#include "host/editor/Transcript.h"
#include "host/editor/User.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

class CommandLine {
public:
    CommandLine(User& user, Transcript& transcript)
        : m_user(user)
        , m_transcript(transcript)
    {
    }

    User& user() { return m_user; }
    Transcript& transcript() { return m_transcript; }
    void print(std::string_view text) { m_transcript.print(text); }

    // Text typed by the program on the user's behalf (a panel button, a command's request): split
    // at blanks and line feeds, each piece ended with Enter. It waits until the command line is
    // next idle, so a command that queues it finishes first, and then comes before the user.
    void queue_typed(std::string_view text);
    // Makes the waiting typed text the next answers; the command processor calls it when idle.
    void release_typed();
    // The rest of a line typed at the command prompt after the command's name, where a blank ends
    // an answer as Enter does: the next answers, before anything else typed.
    void type_ahead(std::string_view text);
    // Answers sent by code for a host command it runs (acedCommand), ahead of everything queued.
    // They are echoed, with their prompts, only while code_echo says so (CMDECHO).
    void push_code_answers(std::vector<std::string> answers);
    bool has_code_answers() const;
    // Drops code answers that the commands they were meant for did not take.
    void drop_code_answers();
    std::function<bool()> code_echo;
    // Runs commands sent by code now, inside the running command: a name, then its answers, then
    // perhaps more names (acedCommand). Installed by the command processor; false when a name is unknown.
    std::function<bool(std::vector<std::string> names_and_answers)> run_sent_commands;

    // Prints the prompt and returns the next answer that fits, echoed. Inside a command a typed
    // line "'NAME" goes to on_transparent_command and the question is asked again. Fails when
    // the user fails (a script line that does not fit, or an unknown name where that fails it).
    base::ErrorOr<Answer> ask(Question question, std::string_view prompt);
    std::function<base::ErrorOr<void>(std::string_view name)> on_transparent_command;

    // The last answer made no sense for the question: a queued answer is dropped, the user is told
    // (and a script stops).
    base::ErrorOr<void> reject(Question expected);
    base::ErrorOr<void> reject(std::string_view reason);

    // A command name the user typed names no command: the user hears of it (a script tells its
    // place, and may stop); names typed by the program are its own affair.
    base::ErrorOr<void> report_unknown_command(std::string_view name);

private:
    struct Queued {
        std::string text;
        bool from_code { false };
    };

    base::ErrorOr<Answer> next_answer(Question question, std::string_view prompt);
    void echo(Answer const& answer, bool shown);

    User& m_user;
    Transcript& m_transcript;
    std::deque<Queued> m_queue;
    std::deque<std::string> m_waiting_typed;
    bool m_last_was_queued { false };
};

}
