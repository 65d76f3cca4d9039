// The host's drawing, editing and inquiry commands, and HELP.
#pragma once

#include <functional>

namespace editor {

class CommandLine;
class CommandStack;
class DrawingState;
class EditorInput;

// Adds them to the host's group; each does nothing while no drawing is open.
void add_drafting_commands(CommandStack& commands, CommandLine& line, EditorInput& input, std::function<DrawingState*()> current_drawing);

}
