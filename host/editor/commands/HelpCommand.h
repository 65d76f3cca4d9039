// HELP (and ?): every command the host knows, with its group and what it does.
#pragma once

namespace editor {

class CommandLine;
class CommandStack;

void run_help(CommandLine& line, CommandStack const& commands);

}
