// Runs the tessora-cad program of this build with arguments and standard input, as a user would.
#pragma once

#include <string>
#include <vector>

namespace app_test {

struct ProgramRun {
    int status { -1 };
    std::string out;
    std::string err;
};

// The program beside the test; its own modules and the test modules lie in the same folder.
std::string program_folder();
// environment adds "NAME=VALUE" entries to the program's environment, before the test's own.
ProgramRun run_tessora_cad(std::vector<std::string> const& arguments, std::string const& standard_input = {},
    std::vector<std::string> const& environment = {});

std::string read_file(std::string const& path);
void write_file(std::string const& path, std::string const& text);

}
