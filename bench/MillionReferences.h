// The drawing the database and DXF benchmarks share: a coordinate grid's worth of block references
// to one cross, all in one group, and a row of label texts.
#pragma once

#include "bench/BenchSupport.h"
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/Text.h"

#include <memory>
#include <string>

namespace bench {

struct ReferenceDrawing {
    std::unique_ptr<db::Database> database;
    db::BlockRecord* cross;
    db::Group* group;
};

// The cross block, the empty group and the current layer the references go on.
inline ReferenceDrawing prepare_reference_drawing()
{
    auto database = db::Database::create_new();
    db::BlockRecord& cross = *must(database->add_record(database->blocks(), std::make_unique<db::BlockRecord>("CoorNet")));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { -5, 0 }, base::Point3 { 5, 0 }));
    database->append(cross, std::make_unique<db::Line>(base::Point3 { 0, -5 }, base::Point3 { 0, 5 }));
    db::Group& group = *must(database->add_group("CoorNet"));
    db::LayerRecord& layer = *must(database->add_record(database->layers(), std::make_unique<db::LayerRecord>("A1-B1")));
    if (database->set_current_layer(layer).is_error())
        fail("layer A1-B1 cannot be made current");
    return { std::move(database), &cross, &group };
}

// Rows of a thousand references; positions with fractions, so that saving them formats real numbers.
inline void add_references_and_texts(ReferenceDrawing& drawing, long references, long texts)
{
    db::Database& database = *drawing.database;
    db::BlockRecord& model = database.model_space();
    for (long i = 0; i < references; ++i)
        drawing.group->append(database.append(model, std::make_unique<db::BlockReference>(*drawing.cross, base::Point3 { double(i % 1000) * 100.5, double(i / 1000) * 100.25 })));
    for (long i = 0; i < texts; ++i)
        database.append(model, std::make_unique<db::Text>(base::Point3 { double(i) * 100, -50 }, 2.5, "X=" + std::to_string(3500 + i)));
}

}
