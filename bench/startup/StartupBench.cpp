// Start-up of tessora-cad: start, load both modules, open a new drawing, run one command, exit.
//
// Usage: startup_bench [RUNS]  (default 100). Prints the median, fastest and slowest run in ms.
// The modules are KestArxBase.arx and tessoraInit.arx when they are installed beside the program;
// otherwise the two test modules, loaded by the script, stand in for them, and the bench says so.
#include "bench/BenchSupport.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

int main(int argc, char** argv)
{
    int const runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    bool const installed = std::filesystem::exists(app_test::program_folder() + "/tessoraInit.arx")
        && std::filesystem::exists(app_test::program_folder() + "/KestArxBase.arx");
    // With the real modules the command is the add-on's ONALLLAYER, which asks nothing; with the
    // stand-ins it is the test module's point command.
    std::string const script = installed ? "ONALLLAYER\n"
                                         : "arx\nload\nrx_probe.arx\narx\nload\nrx_commands.arx\ntpoint\n1,1\n";
    TemporaryFolder home;
    std::vector<std::string> arguments { "--home", home.file("home"), "-s", "-" };
    if (!installed)
        arguments.push_back("--no-helper");

    std::vector<double> milliseconds;
    for (int i = 0; i < runs; ++i) {
        app_test::ProgramRun run;
        double const seconds = bench::seconds([&] { run = app_test::run_tessora_cad(arguments, script); });
        if (run.status != 0) {
            std::fprintf(stderr, "run %d failed with status %d:\n%s", i, run.status, run.err.c_str());
            return 1;
        }
        milliseconds.push_back(seconds * 1000);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("tessora-cad start-up, %d runs (%s): median %.2f ms, fastest %.2f ms, slowest %.2f ms\n", runs,
        installed ? "KestArxBase.arx and tessoraInit.arx" : "test modules rx_probe.arx and rx_commands.arx standing in",
        milliseconds[milliseconds.size() / 2], milliseconds.front(), milliseconds.back());
    return 0;
}
