// The idle loop and the running of one command.
#include "host/editor/CommandProcessor.h"

#include "host/base/AsciiCase.h"
#include "host/base/Utf8Text.h"
#include "host/editor/DrawingState.h"
#include "host/editor/SysVars.h"
#include "host/editor/VariableCommand.h"

namespace editor {

namespace {

constexpr std::string_view command_prompt = "\n命令: ";

std::string_view without_blanks(std::string_view text)
{
    // Only the blank character is trimmed. The early return for blank text is needed because
    // substr throws when it starts at npos.
    size_t const first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}

CommandProcessor::CommandProcessor(CommandLine& line, EditorInput& input, CommandStack& commands, std::function<DrawingState*()> current_drawing)
    : m_line(line)
    , m_input(input)
    , m_commands(commands)
    , m_current_drawing(std::move(current_drawing))
{
    // Both callbacks hold this pointer, so the processor must stay at its address for as long as
    // the line may call them.
    m_line.on_transparent_command = [this](std::string_view name) { return run_transparently(name); };
    m_line.run_sent_commands = [this](std::vector<std::string> answers) { return run_sent(std::move(answers)); };
}

base::ErrorOr<void> CommandProcessor::run()
{
    // Clears a stop left from an earlier run. The flag is tested only between commands, so stop
    // never interrupts one midway.
    m_stopping = false;
    while (!m_stopping) {
        m_line.release_typed();
        Answer answer = TRY(m_line.ask(Question::Command, command_prompt));
        if (std::holds_alternative<EndOfInput>(answer))
            return {};
        if (auto const* typed = std::get_if<TypedLine>(&answer)) {
            auto const line = without_blanks(typed->text);
            auto const name = line.substr(0, line.find(' '));
            if (name.size() < line.size())
                m_line.type_ahead(without_blanks(line.substr(name.size())));
            if (!name.empty())
                TRY(start(name));
            else if (!m_last_command.empty())
                TRY(start(m_last_command));
        } else if (auto const* selecting = std::get_if<Selecting>(&answer)) {
            preselect(selecting->spec);
        } else if (auto const* action = std::get_if<DialogAction>(&answer)) {
            if (!on_panel_button || !on_panel_button(action->control_id))
                TRY(m_line.reject("no control bar with button " + std::to_string(action->control_id) + " is shown"));
        }
    }
    return {};
}

void CommandProcessor::preselect(SelectionSpec const& spec)
{
    // The current pick-first set is replaced only when the selection succeeds; a failed one leaves
    // it as it was.
    auto chosen = m_input.select_by(spec);
    if (chosen.is_error()) {
        (void)m_line.reject(chosen.error().message());
        return;
    }
    m_current_drawing()->pick_first() = chosen.release_value();
}

std::shared_ptr<Command const> CommandProcessor::find(std::string_view typed_name)
{
    // "'" asks for a transparent run, "_" for the global name, "." for the host's own command;
    // every name here is both global and local, and nothing redefines the host's commands.
    while (!typed_name.empty() && (typed_name.front() == '\'' || typed_name.front() == '_' || typed_name.front() == '.'))
        typed_name.remove_prefix(1);
    // Registered commands are tried first, so a command hides a system variable of the same name.
    if (auto command = m_commands.lookup(typed_name))
        return command;
    std::string const name = base::ascii_uppercased(typed_name);
    // A system variable's name works as a transparent command that sets it.
    if (m_input.variables().is_known(name)) {
        // This command is built for the one call and never enters the command stack. The lambda
        // holds its own copy of the name, as typed_name is only a view.
        return std::make_shared<Command const>(Command { std::string(host_command_group), name, name, Transparent,
            [this, name] { run_variable_command(m_line, m_input, name); } });
    }
    m_line.print("\n未知命令“" + base::excerpt(name) + "”。");
    return nullptr;
}

base::ErrorOr<void> CommandProcessor::start(std::string_view typed_name)
{
    auto const command = find(typed_name);
    if (!command)
        return m_line.report_unknown_command(typed_name);
    // Set only for a known command, so Enter after a mistyped name repeats the last good one. When
    // Enter repeats, typed_name views m_last_command itself and must not be read after this
    // assignment.
    m_last_command = command->global_name;
    run_command(*command);
    return {};
}

void CommandProcessor::run_command(Command const& command)
{
    // A command sent by code from another keeps that one's pick-first set for it.
    auto outer_pick_first = m_input.take_pick_first();
    // Without a current drawing the command still runs, but with no undo step and no pick-first
    // set. The set is cleared even for a command that does not use it, so it never carries over to
    // a later one.
    if (DrawingState* drawing = m_current_drawing()) {
        if (command.uses_pick_set())
            m_input.offer_pick_first(drawing->pick_first());
        drawing->pick_first().clear();
        drawing->database().begin_undo_step(command.global_name);
    }
    command.function();
    // A command that opened another drawing leaves this one without a step open.
    if (DrawingState* drawing = m_current_drawing())
        drawing->database().end_undo_step(static_cast<std::size_t>(m_input.variables().undo_limit()));
    // Whatever the command left of its own set goes first, before the outer command gets its set
    // back.
    m_input.withdraw_pick_first();
    if (!outer_pick_first.empty())
        m_input.offer_pick_first(std::move(outer_pick_first));
}

base::ErrorOr<void> CommandProcessor::run_transparently(std::string_view name)
{
    // A transparent run skips run_command: it opens no undo step, leaves the pick-first set alone
    // and does not become the command that Enter repeats.
    auto const command = find(name);
    if (!command)
        return m_line.report_unknown_command(name);
    // The refusal is printed but returned as success, so CommandLine::ask puts the interrupted
    // question again.
    if (!command->is_transparent()) {
        m_line.print("\n** 不能透明地使用该命令 **");
        return {};
    }
    // The shared pointer keeps the command alive should it remove its own group.
    command->function();
    return {};
}

bool CommandProcessor::run_sent(std::vector<std::string> answers)
{
    m_line.push_code_answers(std::move(answers));
    // Each command takes its answers from the same queue, so whatever it leaves is read as the
    // next name: after "LINE", "0,0", "5,5", "", the entry "ZOOM" starts a new command if LINE
    // took the three before it.
    while (m_line.has_code_answers()) {
        auto answer = m_line.ask(Question::Command, command_prompt);
        if (answer.is_error())
            return false;
        // The get cannot fail, since the loop condition has just seen a queued answer.
        auto const name = without_blanks(std::get<TypedLine>(answer.value()).text);
        // An empty answer is skipped here, where the idle prompt would repeat the last command.
        if (name.empty())
            continue;
        auto const command = find(name);
        if (!command) {
            // The rest was meant for the unknown command; left queued, it would answer the
            // questions of the command now running.
            m_line.drop_code_answers();
            return false;
        }
        // Bypasses start, so Enter at the idle prompt repeats the command the user gave and not
        // one sent by code.
        run_command(*command);
    }
    return true;
}

}
