// ERASE, MOVE, COPY, ROTATE and SCALE of the pick-first set or one selection.
#pragma once

namespace editor {

struct CommandContext;

void run_erase(CommandContext const& context);
void run_move(CommandContext const& context);
void run_copy(CommandContext const& context);
void run_rotate(CommandContext const& context);
void run_scale(CommandContext const& context);

}
