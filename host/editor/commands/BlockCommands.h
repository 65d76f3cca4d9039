// INSERT (a block of the drawing, or a drawing file as a new block) and EXPLODE of block references.
#pragma once

namespace editor {

struct CommandContext;

void run_insert(CommandContext const& context);
void run_explode(CommandContext const& context);

}
