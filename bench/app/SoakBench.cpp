// A demo script repeated in one session of tessora-cad, a new drawing each time: resident memory
// after the first hundred repetitions and at the end, and how much it grew in between.
//
// Usage: soak_bench SCRIPT [REPETITIONS]  (default 1000; at least 101). The script runs on a new
// drawing; NEW, answered N, starts the next. The session is stopped at each measurement by not
// reading its output: HELP fills the pipe and the program waits, so its memory holds still.
#include "bench/BenchSupport.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Printed on the command line as an unknown command: where the bench measures.
std::string marker(int repetition) { return "SOAK-MEASURE-" + std::to_string(repetition); }

// More output than a pipe and the program's buffer hold, from a command that keeps nothing.
std::string pipe_filler()
{
    std::string help;
    for (int i = 0; i < 64; ++i)
        help += "HELP\n";
    return help;
}

std::string soak_script(std::string const& demo, int repetitions)
{
    std::string script;
    for (int repetition = 1; repetition <= repetitions; ++repetition) {
        script += demo;
        if (!demo.ends_with('\n'))
            script += '\n';
        if (repetition == 100 || repetition == repetitions)
            script += marker(repetition) + "\n" + pipe_filler();
        if (repetition < repetitions)
            script += "NEW\nN\n";
    }
    return script;
}

long resident_kib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::atol(line.c_str() + 6);
    }
    bench::fail("no VmRSS for the session");
}

// Reads the session's output until the text appears (kept across reads, which may split it).
bool read_until(int fd, std::string const& text, std::string& seen)
{
    char buffer[4096];
    while (true) {
        if (auto const found = seen.find(text); found != std::string::npos) {
            seen.erase(0, found + text.size());
            return true;
        }
        // Only the tail can still hold the start of the text.
        if (seen.size() > text.size())
            seen.erase(0, seen.size() - text.size());
        ssize_t const got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
}

// How long the bench leaves the session to fill the pipe and stop.
constexpr std::chrono::seconds stop_wait { 1 };

// The session's memory once it waits on the full pipe.
long resident_when_stopped(pid_t pid)
{
    std::this_thread::sleep_for(stop_wait);
    return resident_kib(pid);
}

}

int main(int argc, char** argv)
{
    if (argc < 2)
        bench::fail("usage: soak_bench SCRIPT [REPETITIONS]");
    int const repetitions = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (repetitions < 101)
        bench::fail("at least 101 repetitions: the first hundred are the baseline");
    std::stringstream demo;
    demo << std::ifstream(argv[1], std::ios::binary).rdbuf();
    if (demo.str().empty())
        bench::fail("the script is missing or empty");

    TemporaryFolder folder;
    std::string const script_path = folder.file("soak.scr");
    std::ofstream(script_path, std::ios::binary) << soak_script(demo.str(), repetitions);
    std::string const program = app_test::program_folder() + "/tessora-cad";
    std::string const home = folder.file("home");

    int output[2];
    if (pipe(output) != 0)
        bench::fail("no pipe");
    pid_t const pid = fork();
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(program.c_str(), program.c_str(), "--home", home.c_str(), "-s", script_path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);

    std::string seen;
    auto const started = std::chrono::steady_clock::now();
    if (!read_until(output[0], "“" + marker(100) + "”", seen))
        bench::fail("the session ended before the 100th repetition");
    long const after_hundred = resident_when_stopped(pid);
    if (!read_until(output[0], "“" + marker(repetitions) + "”", seen))
        bench::fail("the session ended before the last repetition");
    long const at_end = resident_when_stopped(pid);
    // The two stops are the bench's, not the session's.
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started - 2 * stop_wait).count();
    char drain[4096];
    while (read(output[0], drain, sizeof drain) > 0) { }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        bench::fail("the session failed; run the script alone to see why");

    std::printf("%-40s %d\n", "repetitions", repetitions);
    std::printf("%-40s %ld KiB\n", "resident after 100 repetitions", after_hundred);
    std::printf("%-40s %ld KiB\n", "resident at the end", at_end);
    std::printf("%-40s %+.2f %%  (target at most +5 %%)\n", "growth", 100.0 * static_cast<double>(at_end - after_hundred) / static_cast<double>(after_hundred));
    std::printf("%-40s %.3f ms\n", "time per repetition", 1000 * seconds / repetitions);
    return 0;
}
