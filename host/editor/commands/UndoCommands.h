// U, UNDO and REDO: taking the drawing's last commands back, and bringing them back.
#pragma once

namespace editor {

struct CommandContext;

// Takes back the last command that changed the drawing, and names it.
void run_u(CommandContext const& context);
// Asks how many commands to take back (Enter for one) and takes them back, newest first.
void run_undo(CommandContext const& context);
// Brings back the command taken back last.
void run_redo(CommandContext const& context);

}
