// LINE and PLINE (straight and tangent arc segments, widths): point after point, ended by Enter, with U and C.
#pragma once

namespace editor {

struct CommandContext;

void run_line(CommandContext const& context);
void run_pline(CommandContext const& context);

}
