// The layer visibility commands on a selection of a million entities spread over a few hundred
// layers: collecting the picked layers, turning them off, showing only them; and the layer
// decompose gathering that selection in one pick round and again in a second. Prints the time of
// each; run in Release.
#include "bench/BenchSupport.h"
#include "module/layers/LayerVisibility.h"
#include "module/layers/PickedEntities.h"

#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/sdk/AcDbBlockTableRecord.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Entities go round the layers, so every layer is met early and then again and again.
std::unique_ptr<db::Database> spreadOverLayers(long entities, int layers)
{
    auto core = db::Database::create_new();
    std::vector<db::LayerRecord*> records;
    for (int i = 0; i < layers; ++i)
        records.push_back(bench::must(core->add_record(core->layers(), std::make_unique<db::LayerRecord>("图层" + std::to_string(i)))));
    for (long i = 0; i < entities; ++i) {
        double const y = static_cast<double>(i);
        auto& line = core->append(core->model_space(), std::make_unique<db::Line>(base::Point3 { 0, y, 0 }, base::Point3 { 10, y, 0 }));
        core->set_layer(line, *records[static_cast<std::size_t>(i % layers)]);
    }
    return core;
}

AcDbObjectIdArray everyEntity(AcDbDatabase& database, db::Database const& core)
{
    AcDbObjectIdArray ids;
    AcDbBlockTableRecordIterator entities(database, core.model_space());
    for (entities.start(); !entities.done(); entities.step()) {
        AcDbObjectId id;
        entities.getEntityId(id);
        ids.append(id);
    }
    return ids;
}

}

int main(int argc, char** argv)
{
    long const entities = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    int const layers = argc > 2 ? std::atoi(argv[2]) : 300;
    auto core = spreadOverLayers(entities, layers);
    AcDbDatabase database(*core);
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    AcDbObjectIdArray const selection = everyEntity(database, *core);
    std::printf("%ld entities on %d layers\n", entities, layers);

    ArxStringArray picked;
    bench::report_per_entity("CollectPickedLayers", bench::seconds([&] { picked = CollectPickedLayers(selection); }), entities);
    if (picked.length() != layers) {
        std::fprintf(stderr, "CollectPickedLayers found %d layers, not %d\n", picked.length(), layers);
        return 1;
    }
    bench::report_per_entity("TurnOffPickedLayers (OFFONELAYER)", bench::seconds([&] { TurnOffPickedLayers(selection); }), entities);
    bench::report_per_entity("ShowOnlyPickedLayers (ONONELAYER)", bench::seconds([&] { ShowOnlyPickedLayers(selection); }), entities);
    if (!core->layers().find("图层0")->is_on() || core->layers().find("0")->is_on())
        bench::fail("ShowOnlyPickedLayers left the wrong layers on");

    AcDbObjectIdArray gathered(0, 8);
    int appended = 0;
    bench::report_per_entity("AppendNewPicks, first round (DECOMPOSELAYER)", bench::seconds([&] { appended = AppendNewPicks(gathered, selection); }), entities);
    if (appended != entities)
        bench::fail("the first round did not gather every entity");
    bench::report_per_entity("AppendNewPicks, the same again (DECOMPOSELAYER)", bench::seconds([&] { appended = AppendNewPicks(gathered, selection); }), entities);
    if (appended != 0 || gathered.length() != entities)
        bench::fail("the second round gathered an entity twice");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
