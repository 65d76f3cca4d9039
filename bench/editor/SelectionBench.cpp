// Times the editor's walks over a drawing of a million lines and block references: a pick at a point,
// window, crossing and layer selections, and ZOOM Extents; prints each figure.
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/editor/DrawingState.h"
#include "host/editor/EntityFinder.h"
#include "host/editor/ViewChanges.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

template<typename T>
T must(base::ErrorOr<T> result)
{
    if (result.is_error()) {
        std::fprintf(stderr, "%s\n", result.error().message().c_str());
        std::exit(1);
    }
    return result.release_value();
}

template<typename F>
void time(char const* what, F&& work)
{
    auto const start = std::chrono::steady_clock::now();
    auto const count = work();
    double const ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-28s %9.1f ms  (%zu entities)\n", what, ms, static_cast<size_t>(count));
}

}

int main(int argc, char** argv)
{
    long const entities = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    auto database = db::Database::create_new();
    db::BlockRecord& cross = *must(database->add_record(database->blocks(), std::make_unique<db::BlockRecord>("CROSS")));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { -5, 0 }, base::Point3 { 5, 0 }));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { 0, -5 }, base::Point3 { 0, 5 }));
    db::LayerRecord& grid = *must(database->add_record(database->layers(), std::make_unique<db::LayerRecord>("GRID")));
    auto& model = database->model_space();
    for (long i = 0; i < entities; ++i) {
        double const x = (i % 1000) * 50.0, y = (i / 1000) * 50.0;
        if (i % 2) {
            auto& reference = database->append(model, std::make_unique<db::BlockReference>(cross, base::Point3 { x, y }));
            database->set_layer(reference, grid);
        } else {
            database->append(model, std::make_unique<db::Line>(base::Point3 { x, y }, base::Point3 { x + 20, y }));
        }
    }
    editor::DrawingState drawing(*database);
    editor::EntityFinder const finder(*database, drawing.ucs());
    std::printf("%ld entities\n", entities);
    time("pick at a point", [&] { return finder.pick_at({ 10, 0 }, 1) ? 1 : 0; });
    auto const select = [&](editor::SelectionSpec::Mode mode, base::Point2 a, base::Point2 b) {
        editor::SelectionSpec spec;
        spec.mode = mode;
        spec.first_corner = a;
        spec.second_corner = b;
        spec.layer = "GRID";
        return must(finder.select(spec)).size();
    };
    time("window 1000 x 1000", [&] { return select(editor::SelectionSpec::Mode::Window, { -10, -10 }, { 1000, 1000 }); });
    time("crossing everything", [&] { return select(editor::SelectionSpec::Mode::Crossing, { -10, -10 }, { 1e6, 1e6 }); });
    time("layer GRID", [&] { return select(editor::SelectionSpec::Mode::Layer, {}, {}); });
    time("ZOOM Extents", [&] {
        editor::zoom_to_extents(drawing);
        return entities;
    });
}
