// The helper's layer-wide operations at drawing scale: emptying a layer of a million entities,
// merging it into another, and turning each of ten thousand layers off and on again. Prints the
// time of each; run in Release.
#include "bench/BenchSupport.h"
#include "helper/ArxLayer.h"

#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// A million lines on the layer to change, half as many on another layer that must stay.
struct LayeredDrawing {
    // Members are initialised in the order they are declared, so core exists before the two layer
    // records are added to it.
    explicit LayeredDrawing(long count)
        : core(db::Database::create_new())
        , frame(*bench::must(core->add_record(core->layers(), std::make_unique<db::LayerRecord>("图框"))))
        , other(*bench::must(core->add_record(core->layers(), std::make_unique<db::LayerRecord>("Other"))))
    {
        // The first count lines go to frame and the rest to other: a count of 5 makes 7 lines, 5
        // on frame and 2 on other.
        for (long i = 0; i < count + count / 2; ++i) {
            double const y = static_cast<double>(i);
            auto& line = core->append(core->model_space(), std::make_unique<db::Line>(base::Point3 { 0, y, 0 }, base::Point3 { 10, y, 0 }));
            core->set_layer(line, i < count ? frame : other);
        }
        database = std::make_unique<AcDbDatabase>(*core);
        // The ArxLayer calls take layer names but no database, so the drawing has to be made the
        // working one before they run.
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
    }
    // A destructor's body runs before the members are destroyed, so the host lets go of the
    // database while it still exists.
    ~LayeredDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Declared before database, which is built on *core, and therefore destroyed after it. The two
    // references point at records added to this drawing.
    std::unique_ptr<db::Database> core;
    db::LayerRecord& frame;
    db::LayerRecord& other;
    std::unique_ptr<AcDbDatabase> database;
};

void emptyALayer(long count)
{
    LayeredDrawing drawing(count);
    int result = 0;
    // The drawing is built before the clock starts, so only the helper's call is timed.
    double const seconds = bench::seconds([&] { result = ArxLayer::Arx_DelLayerEnt("图框"); });
    // The layer record itself is still read here, to see that it is empty. The size of other shows
    // that nothing was taken from the neighbouring layer.
    if (!result || !drawing.frame.entities().empty() || drawing.other.entities().size() != static_cast<std::size_t>(count / 2))
        bench::fail("Arx_DelLayerEnt did not empty the layer");
    bench::report_per_entity("Arx_DelLayerEnt, entities on the layer", seconds, count);
}

void mergeALayer(long count)
{
    LayeredDrawing drawing(count);
    int result = 0;
    double const seconds = bench::seconds([&] { result = ArxLayer::Arx_UniteLayer({ "图框" }, "Other"); });
    // The target must hold its own lines and the moved ones, 1,500,000 for a count of a million.
    // The source record is not read after the merge.
    if (!result || drawing.other.entities().size() != static_cast<std::size_t>(count + count / 2))
        bench::fail("Arx_UniteLayer did not move the layer's entities");
    bench::report_per_entity("Arx_UniteLayer, entities on the source layer", seconds, count);
}

void switchEveryLayer(int layers)
{
    auto core = db::Database::create_new();
    for (int i = 0; i < layers; ++i)
        bench::must(core->add_record(core->layers(), std::make_unique<db::LayerRecord>("L" + std::to_string(i))));
    AcDbDatabase database(*core);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    // Off comes first, so the second pass starts from layers that the first has just switched off.
    for (bool const off : { true, false }) {
        int switched = 0;
        double const seconds = bench::seconds([&] {
            // The sum equals the number of layers only if each call returns 1 for success.
            // Building the name is part of the measured time.
            for (int i = 0; i < layers; ++i)
                switched += ArxLayer::Arx_SetLayerOffState("L" + std::to_string(i), off);
        });
        if (switched != layers)
            bench::fail("Arx_SetLayerOffState refused a layer");
        std::printf("Arx_SetLayerOffState %s, each of %d layers %15.3f s  %6.1f us per layer\n", off ? "off" : "on ", layers, seconds,
            seconds * 1e6 / layers);
    }
    // The host's pointer is cleared before the local database goes out of scope.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}

int main(int argc, char** argv)
{
    long const entities = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    int const layers = argc > 2 ? std::atoi(argv[2]) : 10'000;
    std::printf("%ld entities on the layer, %ld on another\n", entities, entities / 2);
    emptyALayer(entities);
    mergeALayer(entities);
    switchEveryLayer(layers);
}
