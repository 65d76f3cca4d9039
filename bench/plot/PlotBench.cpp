// Plots a site-plan-like drawing of a million entities to PNG and SVG and prints how long each took.
// Usage: plot_bench [OUTPUT_FOLDER] (default: the current folder).
#include "bench/BenchSupport.h"
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"
#include "host/plot/Plot.h"

#include <cstdio>
#include <string>

namespace {

// Builds a drawing of grid_side × grid_side equal cells, then plots it three times: whole to PNG,
// whole to SVG, and a small window to PNG. The build is timed apart from the plots, and Counts
// carries its totals to the printed summary. The plots run from a table, each with its own file
// and options, on the same database. The first one that fails ends the program with status 1.
constexpr int grid_side = 409;
constexpr double spacing = 50;

// Counts what build puts into model space; the two lines inside the block definition are left out.
struct Counts {
    int lines { 0 };
    int crosses { 0 };
    int labels { 0 };
    int polylines { 0 };
    int total() const { return lines + crosses + labels + polylines; }
};

db::LayerRecord& make_layer(db::Database& database, std::string const& name, int colour)
{
    auto* layer = database.add_record(database.layers(), std::make_unique<db::LayerRecord>(name)).release_value();
    (void)layer->set_colour(colour);
    return *layer;
}

template<typename T>
void add(db::Database& database, db::BlockRecord& block, db::LayerRecord& layer, std::unique_ptr<T> entity)
{
    // The entity is appended first because set_layer works on the reference that append returns.
    // Ownership passes to append, so the caller's pointer is empty afterwards.
    database.set_layer(database.append(block, std::move(entity)), layer);
}

// A grid of crosses with a label each, building outlines and their parcel lines.
Counts build(db::Database& database)
{
    Counts counts;
    auto& grid = make_layer(database, "X-Y", 31);
    auto& buildings = make_layer(database, "Buildings", 7);
    auto& parcels = make_layer(database, "Parcels", 3);
    auto& model = database.model_space();

    auto* cross = database.add_record(database.blocks(), std::make_unique<db::BlockRecord>("CoorNet")).release_value();
    // By the usual CAD convention, block content on layer 0 takes on the layer of the reference
    // that shows it, here X-Y.
    auto& layer_zero = *database.layers().find("0");
    add(database, *cross, layer_zero, std::make_unique<db::Line>(base::Point3(-5, 0), base::Point3(5, 0)));
    add(database, *cross, layer_zero, std::make_unique<db::Line>(base::Point3(0, -5), base::Point3(0, 5)));

    // Each cell adds a cross, a label, an outline and three lines, so 409 × 409 cells of 6 give
    // 1,003,686 entities.
    for (int row = 0; row < grid_side; ++row) {
        for (int column = 0; column < grid_side; ++column) {
            double const x = column * spacing, y = row * spacing;
            add(database, model, grid, std::make_unique<db::BlockReference>(*cross, base::Point3(x, y)));
            ++counts.crosses;
            // The label repeats the cell's x as an integer, because std::to_string of a double
            // would add decimals: column 3 reads Y150, not Y150.000000. The literal 50 has to
            // follow spacing if that changes.
            add(database, model, grid, std::make_unique<db::Text>(base::Point3(x + 2, y + 2), 3, "Y" + std::to_string(column * 50)));
            ++counts.labels;
            std::vector<db::LwVertex> outline { { { x + 10, y + 10 } }, { { x + 40, y + 10 } }, { { x + 40, y + 30 }, 0.4 }, { { x + 10, y + 30 } } };
            auto polyline = std::make_unique<db::LwPolyline>(std::move(outline), true);
            // Set before the polyline is moved away in the next statement.
            polyline->constant_width = 0.5;
            add(database, model, buildings, std::move(polyline));
            ++counts.polylines;
            // The three lines start at x + 5, x + 15 and x + 25 and rise from y + 35 to y + 45,
            // above the outline's top corners at y + 30 and within the cell.
            for (int k = 0; k < 3; ++k) {
                add(database, model, parcels, std::make_unique<db::Line>(base::Point3(x + 5 + k * 10, y + 35), base::Point3(x + 12 + k * 10, y + 45)));
                ++counts.lines;
            }
        }
    }
    return counts;
}

}

int main(int argc, char** argv)
{
    // Without an argument the prefix stays empty, which makes the file names relative to the
    // current folder.
    std::string const folder = argc > 1 ? std::string(argv[1]) + "/" : std::string();
    auto database = db::Database::create_new();
    Counts counts;
    double const build_seconds = bench::seconds([&] { counts = build(*database); });
    std::printf("drawing: %d entities (%d crosses, %d labels, %d polylines, %d lines) built in %.2f s\n",
        counts.total(), counts.crosses, counts.labels, counts.polylines, counts.lines, build_seconds);

    struct Run {
        char const* what;
        std::string file;
        plot::PlotOptions options;
        bool svg;
    };
    // The window measures 1000 × 750 drawing units, about 1,800 of the million entities, which
    // shows what a plot costs when most of the drawing lies outside it.
    Run const runs[] = {
        { "PNG 1600 wide, extents", folder + "plot-bench.png", {}, false },
        { "SVG 1600 wide, extents", folder + "plot-bench.svg", {}, true },
        { "PNG 1600 wide, a window of 20 x 15 grid cells", folder + "plot-bench-window.png",
            { {}, plot::PlotWindow { { { 0, 0 }, { 20 * spacing, 15 * spacing } } } }, false },
    };
    for (auto const& run : runs) {
        base::ErrorOr<void> result;
        double const took = bench::seconds([&] {
            result = run.svg ? plot::plot_to_svg(*database, run.file, run.options) : plot::plot_to_png(*database, run.file, run.options);
        });
        // Checked before the time is printed, so a failed plot never shows a figure.
        if (result.is_error()) {
            std::fprintf(stderr, "%s: %s\n", run.what, result.error().message().c_str());
            return 1;
        }
        std::printf("%-50s %.2f s  -> %s\n", run.what, took, run.file.c_str());
    }
    return 0;
}
