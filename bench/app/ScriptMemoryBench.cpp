// Peak resident memory of tessora-cad running scripts of growing length, each line a command
// that keeps nothing (CMDECHO, answered 1): what the script itself costs to hold and run.
//
// Usage: script_memory_bench [LINES ...]  (default 1000 100000 1000000).
#include "bench/BenchSupport.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What one child process cost: its peak resident memory in KiB, the unit Linux uses for ru_maxrss,
// and the wall-clock time from before the fork until it was reaped.
struct Run {
    long peak_kib;
    double seconds;
};

Run run_script(std::string const& program, std::string const& home, std::string const& script)
{
    Run run {};
    int status = 0;
    rusage usage {};
    run.seconds = bench::seconds([&] {
        pid_t const pid = fork();
        if (pid == 0) {
            int const null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--home", home.c_str(), "-s", script.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. The status 127 then trips the check after the wait,
            // and _exit leaves alone the stdio buffers copied from the parent.
            _exit(127);
        }
        // wait4 returns the usage of this one child, so a large earlier run cannot raise the peak
        // reported for a later one.
        wait4(pid, &status, 0, &usage);
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        bench::fail("the script failed");
    run.peak_kib = usage.ru_maxrss;
    return run;
}

}

int main(int argc, char** argv)
{
    std::vector<long> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atol(argv[i]));
    if (counts.empty())
        counts = { 1000, 100000, 1000000 };
    TemporaryFolder folder;
    std::string const program = app_test::program_folder() + "/tessora-cad";
    for (long lines : counts) {
        std::string const script = folder.file("lines.scr");
        {
            // The inner scope closes the file, and so flushes it, before the program opens it.
            std::ofstream file(script, std::ios::binary);
            // Each pass writes two lines, so an odd count is rounded down: 5 gives passes at 0 and
            // 2, four lines.
            for (long line = 0; line + 1 < lines; line += 2)
                file << "CMDECHO\n1\n";
        }
        Run const run = run_script(program, folder.file("home"), script);
        std::printf("%9ld lines   peak %8ld KiB   %7.3f s\n", lines, run.peak_kib, run.seconds);
    }
    return 0;
}
