// LIST, ID and DIST: what the drawing holds and where, without changing it.
#pragma once

namespace editor {

struct CommandContext;

void run_list(CommandContext const& context);
void run_id(CommandContext const& context);
void run_dist(CommandContext const& context);

}
