// Spawning the program with its streams in files, so that no pipe can fill up and stall it.
#include "tests/app/RunProgram.h"

#include "tests/host/base/TemporaryFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Starts the program with posix_spawn, waits for it to end and returns its status with both
// outputs. The standard input is written to a temporary folder before the start, and the output
// files are read after the wait, when the child has finished with them. If the spawn fails, the
// status stays -1 and both outputs are empty.
extern char** environ;

namespace app_test {

std::string program_folder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

std::string read_file(std::string const& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(std::string const& path, std::string const& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

ProgramRun run_tessora_cad(std::vector<std::string> const& arguments, std::string const& standard_input,
    std::vector<std::string> const& environment)
{
    TemporaryFolder streams;
    std::string const in = streams.file("in"), out = streams.file("out"), err = streams.file("err");
    write_file(in, standard_input);

    std::string const program = program_folder() + "/tessora-cad";
    // The pointers lead into the caller's strings, which outlive the call; both arrays must end
    // with a null pointer.
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (auto const& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Added first because getenv commonly returns the first match, so a test's value hides an
    // inherited one.
    for (auto const& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    for (char** entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    ProgramRun run;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int wait_status = 0;
        waitpid(child, &wait_status, 0);
        // A child ended by a signal gives 128 plus its number, as in a shell: signal 11 becomes
        // 139.
        run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = read_file(out);
    run.err = read_file(err);
    return run;
}

}
