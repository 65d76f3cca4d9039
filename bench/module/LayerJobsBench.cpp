// The add-on's layer commands at drawing scale, each run as a script runs it in a host with both
// modules loaded: ONONELAYER on a selection of every entity of a drawing of a million lines over
// ten thousand layers, DELETELAYER of a layer holding a million lines, and UNITELAYER merging a
// hundred layers of ten thousand lines each into one. Only the command is timed; the drawing is
// built and the modules are loaded before the clock starts.
//
// Usage: module_layer_jobs_bench ONONELAYER|DELETELAYER|UNITELAYER [ENTITIES]  (default 1,000,000)
// Prints one "measurement" line for bench/run. Run in Release.
#include "bench/BenchSupport.h"
#include "host/db/Database.h"
#include "host/db/LayerRecord.h"
#include "host/db/Line.h"
#include "tests/support/InProcessHost.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Entity i lies on layer names[i % layers]; the layers are made first, in order.
std::unique_ptr<db::Database> lines_over_layers(long entities, std::vector<std::string> const& names)
{
    auto drawing = db::Database::create_new();
    std::vector<db::LayerRecord*> records;
    for (auto const& name : names)
        records.push_back(bench::must(drawing->add_record(drawing->layers(), std::make_unique<db::LayerRecord>(name))));
    for (long i = 0; i < entities; ++i) {
        double const y = static_cast<double>(i);
        auto& line = drawing->append(drawing->model_space(), std::make_unique<db::Line>(base::Point3 { 0, y, 0 }, base::Point3 { 10, y, 0 }));
        drawing->set_layer(line, *records[static_cast<std::size_t>(i) % records.size()]);
    }
    return drawing;
}

std::vector<std::string> numbered_layers(char const* prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

std::size_t entities_on(db::Database& drawing, std::string_view layer)
{
    auto const* record = drawing.layers().find(layer);
    return record ? record->entities().size() : 0;
}

struct Job {
    std::unique_ptr<db::Database> drawing;
    std::string script;
};

Job show_only_picked(long entities)
{
    return { lines_over_layers(entities, numbered_layers("L", 10'000)), "ONONELAYER\n@select all\n" };
}

// The first entity lies on the doomed layer; a thousandth of the lines lie on a layer that stays.
Job delete_layer(long entities)
{
    auto drawing = db::Database::create_new();
    auto& doomed = *bench::must(drawing->add_record(drawing->layers(), std::make_unique<db::LayerRecord>("Doomed")));
    auto& kept = *bench::must(drawing->add_record(drawing->layers(), std::make_unique<db::LayerRecord>("Kept")));
    std::string first;
    for (long i = 0; i < entities + entities / 1000; ++i) {
        double const y = static_cast<double>(i);
        auto& line = drawing->append(drawing->model_space(), std::make_unique<db::Line>(base::Point3 { 0, y, 0 }, base::Point3 { 10, y, 0 }));
        drawing->set_layer(line, i < entities ? doomed : kept);
        if (i == 0)
            first = "#" + line.handle().to_hex();
    }
    return { std::move(drawing), "DELETELAYER\n@select " + first + "\ny\n" };
}

Job unite_layers(long entities)
{
    auto const sources = numbered_layers("S", 100);
    std::string script = "UNITELAYER\n@text 226 Merged\n";
    for (auto const& source : sources)
        script += "@check 224 " + source + " on\n";
    return { lines_over_layers(entities, sources), script + "@click 227\n@esc\n" };
}

// What the command must have left, or why the measurement is void.
char const* check(std::string_view command, db::Database& drawing, long entities)
{
    if (command == "ONONELAYER")
        return drawing.layers().find("L9999")->is_on() && !drawing.layers().find("0")->is_on() ? nullptr : "ONONELAYER left the wrong layers on";
    if (command == "DELETELAYER")
        return !drawing.layers().find("Doomed") && entities_on(drawing, "Kept") == std::size_t(entities / 1000) ? nullptr
                                                                                                               : "DELETELAYER did not delete the layer alone";
    return entities_on(drawing, "Merged") == std::size_t(entities) && !drawing.layers().find("S0") ? nullptr
                                                                                                  : "UNITELAYER did not move every entity";
}

}

int main(int argc, char** argv)
{
    std::string_view const command = argc > 1 ? argv[1] : "";
    long const entities = argc > 2 ? std::max(1000L, std::atol(argv[2])) : 1'000'000;
    Job job;
    if (command == "ONONELAYER")
        job = show_only_picked(entities);
    else if (command == "DELETELAYER")
        job = delete_layer(entities);
    else if (command == "UNITELAYER")
        job = unite_layers(entities);
    else
        bench::fail("usage: module_layer_jobs_bench ONONELAYER|DELETELAYER|UNITELAYER [ENTITIES]");

    host_test::InProcessHost host(job.script, std::move(job.drawing));
    if (!host.load("KestArxBase.arx") || !host.load("tessoraInit.arx"))
        bench::fail("the modules cannot be loaded");
    bool ran = false;
    double const seconds = bench::seconds([&] { ran = host.run(); });
    if (!ran)
        bench::fail(host.failure().c_str());
    if (char const* fault = check(command, host.drawing(), entities))
        bench::fail(fault);
    bench::print_measurement(seconds);
    return 0;
}
