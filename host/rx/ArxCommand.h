// The host command ARX: loads, unloads and lists applications at run time.
#pragma once

#include "host/base/ErrorOr.h"

namespace editor {
class CommandLine;
class CommandStack;
class EditorInput;
}

namespace rx {

class ApplicationManager;

// Registers ARX among the host's own commands. Its options are the keywords "?" (list the loaded
// applications), "Load" and "Unload" (each followed by a module's file name or path). What a
// load or unload refuses is printed on the command line and the command ends.
base::ErrorOr<void> register_arx_command(editor::CommandStack& commands, editor::CommandLine& line,
    editor::EditorInput& input, ApplicationManager& applications);

}
