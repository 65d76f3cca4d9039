// Groups in the order they came, the host's first; a command a newer group hides is marked so.
#include "host/editor/commands/HelpCommand.h"

#include "host/editor/CommandLine.h"
#include "host/editor/CommandStack.h"

namespace editor {

void run_help(CommandLine& line, CommandStack const& commands)
{
    for (auto const& group : commands.group_names()) {
        line.print("\n" + group + ":");
        for (auto const& command : commands.commands_of(group)) {
            std::string entry = "\n  " + command->global_name;
            if (command->local_name != command->global_name)
                entry += " (" + command->local_name + ")";
            entry.resize(std::max<std::size_t>(entry.size() + 2, 20), ' ');
            entry += command->description.empty() ? "(未提供说明)" : command->description;
            if (commands.lookup(command->global_name) != command)
                entry += " [被较新的组中的同名命令遮盖]";
            line.print(entry);
        }
    }
}

}
