// DRAWCOORNET end to end: tessora-cad started on a new drawing, the grid dialog answered by a
// script, a cross grid of COLUMNS × COLUMNS crosses (default 1000 × 1000, with 2 × COLUMNS labels)
// drawn and the drawing saved; then the same drawing built and saved by ezdxf, timed in the same run.
//
// Usage: cross_grid_bench [COLUMNS [RUNS]]. The program runs RUNS times (default 5) and ezdxf once;
// prints the program's median and fastest time, ezdxf's, their ratio and the program's peak memory
// per cross above that of a run that draws no grid. Run in Release.
#include "bench/BenchSupport.h"
#include "host/db/Group.h"
#include "host/dxf/Loader.h"
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kSpacing = 50;

// The largest memory any program this process started and waited for has held.
long children_peak_rss_bytes()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss * 1024L;
}

// The dialog's defaults (cross grid, spacing 50, the world system) over a range whose first
// column and row lie at 50 and whose last ones stand just short of its far corner.
std::string grid_script(int columns)
{
    std::string const far = std::to_string(kSpacing * columns + kSpacing / 5);
    return "DRAWCOORNET\n@dialog 209\n@text 214 0\n@text 215 0\n@text 216 " + far + "\n@text 217 " + far + "\n@click 1\n";
}

app_test::ProgramRun must_run(std::vector<std::string> const& arguments, std::string const& script)
{
    app_test::ProgramRun run = app_test::run_tessora_cad(arguments, script);
    if (run.status != 0)
        bench::fail(("tessora-cad failed: " + run.err).c_str());
    return run;
}

long group_size(std::string const& path)
{
    auto loaded = dxf::load_file(path);
    if (loaded.is_error())
        bench::fail(loaded.error().message().c_str());
    db::Database const& drawing = *loaded.value().database;
    auto const handle = drawing.group_dictionary().find("CoorNet");
    auto const* group = handle ? dynamic_cast<db::Group const*>(drawing.find(*handle)) : nullptr;
    long members = 0;
    if (group)
        for ([[maybe_unused]] auto const* member : group->members())
            ++members;
    return members;
}

}

int main(int argc, char** argv)
{
    int const columns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    long const crosses = long(columns) * columns;
    TemporaryFolder folder;
    std::string const ours = folder.file("tessora.dxf");
    std::vector<std::string> const arguments { "--home", folder.file("home"), "-s", "-", "-o", ours };

    // The same run without a grid point: start-up, dialog and save of the empty drawing.
    double const empty_seconds = bench::seconds([&] { must_run(arguments, "DRAWCOORNET\n@dialog 209\n@click 1\n"); });
    long const empty_peak = children_peak_rss_bytes();
    int const runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(bench::seconds([&] { must_run(arguments, grid_script(columns)); }));
    std::sort(times.begin(), times.end());
    double const grid_seconds = times[times.size() / 2];
    long const grid_peak = children_peak_rss_bytes();
    if (group_size(ours) != crosses + 2L * columns)
        bench::fail("the saved group does not hold every cross and label");

    std::string const theirs = folder.file("ezdxf.dxf");
    std::string const command = "/usr/bin/python3 " + std::string(CROSS_GRID_EZDXF_SCRIPT) + " " + theirs + " " + std::to_string(columns);
    double const ezdxf_seconds = bench::seconds([&] {
        if (std::system(command.c_str()) != 0)
            bench::fail("the ezdxf script failed");
    });

    std::printf("cross grid %d x %d (%ld crosses, %d labels), DRAWCOORNET and save\n", columns, columns, crosses, 2 * columns);
    std::printf("%-40s %8.3f s  (median of %d; fastest %.3f s; the same run without grid points: %.3f s)\n", "tessora-cad end to end",
        grid_seconds, runs, times.front(), empty_seconds);
    std::printf("%-40s %8.3f s\n", "ezdxf, building and saving", ezdxf_seconds);
    std::printf("%-40s %8.1f x  (%.1f x the fastest)\n", "ezdxf time / tessora-cad median", ezdxf_seconds / grid_seconds, ezdxf_seconds / times.front());
    std::printf("%-40s %8.1f MB  (%.0f bytes per cross above the empty run's %.1f MB)\n", "tessora-cad peak memory", grid_peak / 1e6,
        double(grid_peak - empty_peak) / double(crosses), empty_peak / 1e6);
    return 0;
}
