// A soak of undo: DRAWCOORNET draws a COLUMNS × COLUMNS cross grid (default 100 × 100) in a host
// with the helper and the add-on loaded, then U and REDO run PAIRS times (default 1000) in the same
// session. Prints the resident memory after the first 100 pairs and at the end, and the growth
// between them (target at most 5 %). Usage: undo_soak_bench [COLUMNS [PAIRS]]. Run in Release.
#include "bench/BenchSupport.h"
#include "host/editor/CommandStack.h"
#include "tests/module/ModuleHost.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The grid dialog's defaults (spacing 50, the world system) over COLUMNS crosses each way, then
// the pairs, with a reading of the memory after every hundred.
std::string soak_script(int columns, int pairs)
{
    std::string const far = std::to_string(50 * columns + 10);
    std::string script = "DRAWCOORNET\n@dialog 209\n@text 214 0\n@text 215 0\n@text 216 " + far + "\n@text 217 " + far + "\n@click 1\n";
    for (int pair = 1; pair <= pairs; ++pair) {
        script += "U\nREDO\n";
        if (pair % 100 == 0)
            script += "RESIDENT\n";
    }
    return script;
}

}

int main(int argc, char** argv)
{
    int const columns = argc > 1 ? std::atoi(argv[1]) : 100;
    int const pairs = argc > 2 ? std::atoi(argv[2]) : 1000;
    module_test::ModuleHost host(soak_script(columns, pairs), db::Database::create_new());
    std::vector<long> readings;
    auto added = host.commands().add({ "BENCH", "RESIDENT", "RESIDENT", 0, [&] { readings.push_back(bench::resident_bytes()); } });
    if (added.is_error())
        bench::fail(added.error().message().c_str());
    double const seconds = bench::seconds([&] {
        if (!host.run())
            bench::fail(host.failure().c_str());
    });
    if (readings.empty())
        bench::fail("fewer than 100 pairs ran");
    std::printf("grid %d x %d: %zu objects, %d undo/redo pairs in %.3f s (%.2f ms a pair)\n", columns, columns,
        host.drawing().object_count(), pairs, seconds, seconds * 1e3 / pairs);
    std::printf("resident after 100 pairs: %.1f MB, at the end: %.1f MB, growth %.2f %% (target at most 5 %%)\n",
        double(readings.front()) / 1e6, double(readings.back()) / 1e6, 100.0 * double(readings.back() - readings.front()) / double(readings.front()));
    return 0;
}
