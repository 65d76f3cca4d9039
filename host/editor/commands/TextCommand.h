// TEXT: one line of text at a start point, in the current text style.
#pragma once

namespace editor {

struct CommandContext;

void run_text(CommandContext const& context);

}
