// Times the editor's walks over a drawing of a million lines and block references: a pick at a point,
// window, crossing and layer selections, and ZOOM Extents; prints each figure.
#include "bench/BenchSupport.h"
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/editor/DrawingState.h"
#include "host/editor/EntityFinder.h"
#include "host/editor/ViewChanges.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Fills one drawing in memory, then puts five queries to it through report, which times a callable
// and prints the count it returns. Entities stand on a grid 1000 columns wide with a pitch of 50:
// the even ones are lines, the odd ones references to the block CROSS on layer GRID. The drawing
// is complete before the first query, so its building is in no figure. The three selections share
// one lambda that fills a SelectionSpec, while the pick and the zoom call the editor directly.
template<typename F>
void report(char const* what, F&& work)
{
    std::size_t count = 0;
    double const ms = bench::seconds([&] { count = work(); }) * 1000;
    std::printf("%-28s %9.1f ms  (%zu entities)\n", what, ms, count);
}

}

int main(int argc, char** argv)
{
    long const entities = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    auto database = db::Database::create_new();
    db::BlockRecord& cross = *bench::must(database->add_record(database->blocks(), std::make_unique<db::BlockRecord>("CROSS")));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { -5, 0 }, base::Point3 { 5, 0 }));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { 0, -5 }, base::Point3 { 0, 5 }));
    db::LayerRecord& grid = *bench::must(database->add_record(database->layers(), std::make_unique<db::LayerRecord>("GRID")));
    auto& model = database->model_space();
    for (long i = 0; i < entities; ++i) {
        // The remainder gives the column and the integer quotient the row, so i = 2503 lies at x =
        // 25150, y = 100.
        double const x = (i % 1000) * 50.0, y = (i / 1000) * 50.0;
        if (i % 2) {
            auto& reference = database->append(model, std::make_unique<db::BlockReference>(cross, base::Point3 { x, y }));
            // Only the references move to GRID, so the layer selection has half of the entities to
            // find.
            database->set_layer(reference, grid);
        } else {
            database->append(model, std::make_unique<db::Line>(base::Point3 { x, y }, base::Point3 { x + 20, y }));
        }
    }
    editor::DrawingState drawing(*database);
    editor::EntityFinder const finder(*database, drawing.ucs());
    std::printf("%ld entities\n", entities);
    // The first line runs from (0, 0) to (20, 0), so this point is its middle; the nearest cross
    // begins at x = 45. The pick yields one entity or none, hence 1 or 0.
    report("pick at a point", [&] { return std::size_t { finder.pick_at({ 10, 0 }, 1) ? 1u : 0u }; });
    auto const select = [&](editor::SelectionSpec::Mode mode, base::Point2 a, base::Point2 b) {
        editor::SelectionSpec spec;
        spec.mode = mode;
        spec.first_corner = a;
        spec.second_corner = b;
        spec.layer = "GRID";
        return bench::must(finder.select(spec)).size();
    };
    report("window 1000 x 1000", [&] { return select(editor::SelectionSpec::Mode::Window, { -10, -10 }, { 1000, 1000 }); });
    // At the default size the last column and row lie at 49950, far inside this box. Rows would
    // pass 1e6 only beyond 20 million entities.
    report("crossing everything", [&] { return select(editor::SelectionSpec::Mode::Crossing, { -10, -10 }, { 1e6, 1e6 }); });
    report("layer GRID", [&] { return select(editor::SelectionSpec::Mode::Layer, {}, {}); });
    report("ZOOM Extents", [&] {
        editor::zoom_to_extents(drawing);
        // The zoom returns no count, so the number of entities asked for is printed instead.
        return static_cast<std::size_t>(entities);
    });
}
