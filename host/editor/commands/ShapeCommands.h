// CIRCLE (centre and radius or diameter), ARC (three points) and POINT.
#pragma once

namespace editor {

struct CommandContext;

void run_circle(CommandContext const& context);
void run_arc(CommandContext const& context);
void run_point(CommandContext const& context);

}
