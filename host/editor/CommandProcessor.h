// Running commands: the idle command prompt, transparent and pick-first commands, and commands sent by code.
#pragma once

#include "host/editor/CommandLine.h"
#include "host/editor/CommandStack.h"
#include "host/editor/EditorInput.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

class DrawingState;

class CommandProcessor {
public:
    CommandProcessor(CommandLine& line, EditorInput& input, CommandStack& commands, std::function<DrawingState*()> current_drawing);

    // Asks for commands at "命令: " until the user has nothing more to say. An unknown name is
    // reported and the prompt comes again; Enter alone repeats the last command; Esc does nothing;
    // a preselection becomes the pick-first set. Fails with the user's failure, after the command
    // that was running has ended.
    base::ErrorOr<void> run();

    // Runs the named command now, inside whatever is running (acedCommand's way). The answers
    // after the name go to the command's questions before the user is asked; more names may follow.
    // False when a name is unknown.
    bool run_sent(std::vector<std::string> answers);

    // run returns once the running command has ended: the drawing it worked on is done with.
    void stop() { m_stopping = true; }

    // A button of the visible control bar pressed at the idle prompt; false when no such button is shown.
    std::function<bool(int button_id)> on_panel_button;

private:
    // The command of a typed name, without its prefixes; null, and reported, when unknown.
    std::shared_ptr<Command const> find(std::string_view typed_name);
    base::ErrorOr<void> start(std::string_view typed_name);
    void run_command(Command const& command);
    base::ErrorOr<void> run_transparently(std::string_view name);
    void preselect(SelectionSpec const& spec);

    CommandLine& m_line;
    EditorInput& m_input;
    CommandStack& m_commands;
    std::function<DrawingState*()> m_current_drawing;
    std::string m_last_command;
    bool m_stopping { false };
};

}
