// The commands over the drawing's undo history; the history itself is the database's.
#include "host/editor/commands/UndoCommands.h"

#include "host/editor/EditorInput.h"
#include "host/editor/commands/CommandContext.h"

#include <cmath>

namespace editor {

namespace {

constexpr std::string_view nothing_to_undo = "\n没有可放弃的操作。";

// The names of the commands taken back, on one line; fewer than asked when the history runs out.
void take_back(CommandContext const& context, long count)
{
    std::string names;
    long taken = 0;
    for (; taken < count; ++taken) {
        auto const name = context.database().undo();
        if (!name)
            break;
        names += (names.empty() ? "" : " ") + *name;
    }
    if (taken == 0) {
        context.print(nothing_to_undo);
        return;
    }
    context.print("\n" + names);
    if (taken < count)
        context.print("\n已放弃全部操作。");
}

}

void run_u(CommandContext const& context)
{
    take_back(context, 1);
}

void run_undo(CommandContext const& context)
{
    for (;;) {
        // The range is checked here, not by the input's bounds, so that 0 and -3 are told the same
        // reason as 2.5 and asked again.
        auto const count = context.input.get_real("\n输入要放弃的操作数目 <1>:");
        if (count.status == InputStatus::None)
            return take_back(context, 1);
        if (count.status != InputStatus::Normal)
            return;
        if (count.value == std::floor(count.value) && count.value >= 1 && count.value <= 32767)
            return take_back(context, static_cast<long>(count.value));
        context.print("\n需要 1 到 32767 之间的整数。");
    }
}

void run_redo(CommandContext const& context)
{
    auto const name = context.database().redo();
    context.print(name ? "\n" + *name : std::string("\n没有可重做的操作。"));
}

}
