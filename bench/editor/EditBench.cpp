// Times the editing commands on every entity of a drawing of a million lines and block
// references, run as a script runs them: MOVE, ROTATE, SCALE, COPY, EXPLODE and ERASE of the pick-first set.
// Usage: editor_edit_bench [ENTITIES [ERASE]]; with ERASE, only that command, printed as one
// "measurement" line for bench/run.
#include "bench/BenchSupport.h"
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/editor/DrawingState.h"
#include "host/editor/Editor.h"
#include "host/editor/ScriptUser.h"
#include "host/editor/Transcript.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::unique_ptr<db::Database> drawing_of(long entities)
{
    auto database = db::Database::create_new();
    db::BlockRecord& cross = *bench::must(database->add_record(database->blocks(), std::make_unique<db::BlockRecord>("CROSS")));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { -5, 0 }, base::Point3 { 5, 0 }));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { 0, -5 }, base::Point3 { 0, 5 }));
    auto& model = database->model_space();
    for (long i = 0; i < entities; ++i) {
        double const x = (i % 1000) * 50.0, y = (i / 1000) * 50.0;
        if (i % 2)
            database->append(model, std::make_unique<db::BlockReference>(cross, base::Point3 { x, y }));
        else
            database->append(model, std::make_unique<db::Line>(base::Point3 { x, y }, base::Point3 { x + 20, y }));
    }
    return database;
}

// One command on the whole drawing, with the pick-first set of every entity; its milliseconds.
double run_command(db::Database& database, std::string const& answers)
{
    editor::DrawingState drawing(database);
    editor::Transcript transcript;
    auto user = bench::must(editor::ScriptUser::from_text("bench.scr", "@preselect all\n" + answers));
    editor::Editor editor(user, transcript);
    editor.set_current_drawing(&drawing);
    return bench::seconds([&] { bench::must(editor.processor().run()); }) * 1000;
}

void time_command(db::Database& database, char const* what, std::string const& answers)
{
    double const ms = run_command(database, answers);
    std::size_t live = 0;
    for ([[maybe_unused]] db::Entity const* entity : database.model_space().entities())
        ++live;
    std::printf("%-28s %9.1f ms  (%zu entities after)\n", what, ms, live);
}

}

int main(int argc, char** argv)
{
    long const entities = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    auto database = drawing_of(entities);
    if (argc > 2 && std::string_view(argv[2]) == "ERASE") {
        bench::print_measurement(run_command(*database, "ERASE\n") / 1000);
        return 0;
    }
    std::printf("%ld entities\n", entities);
    time_command(*database, "MOVE", "MOVE\n0,0\n10,10\n");
    time_command(*database, "ROTATE", "ROTATE\n0,0\n30\n");
    time_command(*database, "SCALE", "SCALE\n0,0\n2\n");
    time_command(*database, "COPY", "COPY\n0,0\n0,100000\n");
    time_command(*database, "EXPLODE", "EXPLODE\n");
    time_command(*database, "ERASE", "ERASE\n");
    std::printf("peak memory %.0f MB\n", bench::peak_rss_bytes() / 1e6);
}
