// The host's UCS command: world, previous, restore, save and delete by name, and a new origin and rotation.
#pragma once

namespace editor {

class CommandLine;
class DrawingState;
class EditorInput;
class SysVars;

void run_ucs(CommandLine& line, EditorInput& input, SysVars const& variables, DrawingState* drawing);

}
