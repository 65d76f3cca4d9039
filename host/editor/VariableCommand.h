// A system variable's name typed as a command: shows its value and asks for a new one.
#pragma once

#include <string>

namespace editor {

class CommandLine;
class EditorInput;

// name must be a system variable. Enter keeps the value; a read-only variable is only shown.
void run_variable_command(CommandLine& line, EditorInput& input, std::string const& name);

}
