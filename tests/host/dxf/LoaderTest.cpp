// Loading drawings of every release, ASCII and binary, into the database, with what is not
// modelled kept, text decoded to UTF-8, and clear errors for files that are not DXF.
#include "host/dxf/Loader.h"

#include "host/base/CodePage.h"
#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/OpaqueEntity.h"
#include "host/db/OpaqueObject.h"
#include "host/db/Text.h"
#include "host/db/Xrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace dxf;

namespace {

std::string fixture(std::string_view name)
{
    char const* source = std::getenv("TESSORA_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/fixtures/dxf/" + std::string(name);
}

LoadResult load_fixture(std::string_view name)
{
    auto loaded = load_file(fixture(name));
    EXPECT_FALSE(loaded.is_error()) << (loaded.is_error() ? loaded.error().message() : "");
    return loaded.is_error() ? LoadResult {} : loaded.release_value();
}

template<typename T>
std::vector<T*> entities_of(db::BlockRecord const& block)
{
    std::vector<T*> found;
    for (db::Entity* entity : block.entities()) {
        if (auto* typed = dynamic_cast<T*>(entity))
            found.push_back(typed);
    }
    return found;
}

std::vector<db::OpaqueEntity*> opaque_named(db::BlockRecord const& block, std::string_view type)
{
    std::vector<db::OpaqueEntity*> found;
    for (auto* entity : entities_of<db::OpaqueEntity>(block)) {
        if (entity->type_name() == type)
            found.push_back(entity);
    }
    return found;
}

bool has_tag(db::Tags const& tags, int code, std::string_view value)
{
    return std::ranges::any_of(tags, [&](db::Tag const& tag) { return tag.code == code && tag.value == value; });
}

std::string kept_byte(unsigned char byte)
{
    std::string text;
    base::append_utf8(text, base::kept_byte_first + byte);
    return text;
}

constexpr double degree = std::numbers::pi / 180;

// A drawing of the fixture script's content, checked wherever it came from.
void expect_fixture_content(LoadResult const& result, std::string_view name)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(result.database);
    db::Database& database = *result.database;
    bool const r12 = name.find("AC1009") != std::string_view::npos;
    db::BlockRecord& model = database.model_space();

    ASSERT_NE(database.layers().find("图层-甲"), nullptr);
    EXPECT_EQ(database.layers().find("图层-甲")->colour(), 1);
    db::LayerRecord* walls = database.layers().find("walls");
    ASSERT_NE(walls, nullptr);

    auto lines = entities_of<db::Line>(model);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->layer(), walls);
    EXPECT_EQ(lines[0]->colour(), 3);
    EXPECT_EQ(lines[0]->end, (base::Point3 { 10, 5, 0 }));
    ASSERT_NE(lines[0]->extras(), nullptr);
    EXPECT_TRUE(has_tag(lines[0]->extras()->xdata, 1001, "TESSORA"));
    EXPECT_TRUE(has_tag(lines[0]->extras()->xdata, 1070, "12"));

    auto texts = entities_of<db::Text>(model);
    ASSERT_EQ(texts.size(), name.starts_with("gbk") ? 2u : 1u);
    EXPECT_EQ(texts[0]->contents, "中文文字");
    EXPECT_EQ(texts[0]->height, 2.5);
    EXPECT_EQ(texts[0]->layer()->name(), "图层-甲");
    EXPECT_NE(texts[0]->style, nullptr);

    auto circles = entities_of<db::Circle>(model);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->radius, 2);
    auto arcs = entities_of<db::Arc>(model);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0]->end_angle, 90 * degree, 1e-12);

    auto references = entities_of<db::BlockReference>(model);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0]->block().name(), "BLK");
    EXPECT_EQ(references[0]->scale.x, 2);
    EXPECT_NEAR(references[0]->rotation, 30 * degree, 1e-12);
    EXPECT_EQ(references[0]->block().entities().begin() == references[0]->block().entities().end(), false);

    if (r12) {
        // POLYLINE with its VERTEX and SEQEND records, the vertices hanging below the polyline.
        auto polylines = opaque_named(model, "POLYLINE");
        ASSERT_EQ(polylines.size(), 1u);
        auto vertices = opaque_named(model, "VERTEX");
        ASSERT_EQ(vertices.size(), 3u);
        EXPECT_EQ(vertices[0]->owner(), polylines[0]->handle());
        EXPECT_EQ(opaque_named(model, "SEQEND").size(), 1u);
        return;
    }

    auto polylines = entities_of<db::LwPolyline>(model);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_TRUE(polylines[0]->closed);
    ASSERT_EQ(polylines[0]->vertices.size(), 3u);
    EXPECT_EQ(polylines[0]->vertices[1].bulge, 0.5);

    for (std::string_view type : { "MTEXT", "HATCH", "SPLINE" }) {
        auto found = opaque_named(model, type);
        ASSERT_EQ(found.size(), 1u) << type;
        ASSERT_NE(found[0]->extras(), nullptr);
        EXPECT_TRUE(has_tag(found[0]->extras()->unmodelled, 100, std::string("AcDb") + (type == "MTEXT" ? "MText" : type == "HATCH" ? "Hatch" : "Spline")));
    }
    EXPECT_TRUE(has_tag(opaque_named(model, "MTEXT")[0]->extras()->unmodelled, 1, "第一行\\P second line"));
    EXPECT_EQ(opaque_named(model, "HATCH")[0]->colour(), 2);

    EXPECT_TRUE(lines[0]->extras()->extension_dictionary);
    EXPECT_NE(database.find(lines[0]->extras()->extension_dictionary), nullptr);

    db::Group* group = database.lookup_as<db::Group>(database.group_dictionary(), "G1");
    ASSERT_NE(group, nullptr);
    std::vector<db::Entity*> members(group->members().begin(), group->members().end());
    EXPECT_EQ(members, (std::vector<db::Entity*> { lines[0], circles[0] }));

    auto* store = database.lookup_as<db::Dictionary>(database.named_objects(), "TESSORA");
    ASSERT_NE(store, nullptr);
    auto* record = database.lookup_as<db::Xrecord>(*store, "坐标系");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->values.size(), 2u);
    EXPECT_EQ(record->values[0].as_text(), "图框");
    EXPECT_EQ(record->values[1].as_integer(), 3);

    if (name.starts_with("binary") || name.starts_with("gbk"))
        return;
    // The custom object and its class, kept with their tags; the seed stays above its handle.
    auto* thing = dynamic_cast<db::OpaqueObject*>(database.find(db::Handle { 0xFFF0 }));
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->type_name(), "TESSORA_THING");
    EXPECT_TRUE(has_tag(thing->extras()->unmodelled, 1, "keep me"));
    EXPECT_TRUE(has_tag(thing->extras()->unmodelled, 100, "TessThing"));
    EXPECT_GT(database.handle_seed(), (db::Handle { 0xFFF0 }));
    EXPECT_TRUE(std::ranges::any_of(result.classes, [](db::Tags const& tags) { return has_tag(tags, 1, "TESSORA_THING"); }));
}

}

TEST(Loader, ReadsADrawingOfEveryRelease)
{
    for (char const* name : { "release-AC1009.dxf", "release-AC1012.dxf", "release-AC1014.dxf", "release-AC1015.dxf", "release-AC1018.dxf",
             "release-AC1021.dxf", "release-AC1024.dxf", "release-AC1027.dxf", "release-AC1032.dxf" }) {
        LoadResult const result = load_fixture(name);
        expect_fixture_content(result, name);
        // The custom object's handle lies above the seed the writing program gave.
        for (auto const& warning : result.warnings)
            EXPECT_EQ(warning.code, AuditCode::HandleSeedTooLow) << warning.message;
    }
}

TEST(Loader, ReadsBinaryDrawingsOfOneAndTwoByteGroupCodes)
{
    for (char const* name : { "binary-AC1009.dxf", "binary-AC1032.dxf" })
        expect_fixture_content(load_fixture(name), name);
}

TEST(Loader, KeepsBytesThatAreNoGbkAndSaysSoOnce)
{
    LoadResult const result = load_fixture("gbk-AC1015.dxf");
    expect_fixture_content(result, "gbk-AC1015.dxf");
    auto texts = entities_of<db::Text>(result.database->model_space());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1]->contents, "raw" + kept_byte(0xFF) + "!");
    EXPECT_EQ(base::CodePage::create("ANSI_936").value().encode(texts[1]->contents), "raw\xFF!");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].code, AuditCode::UndecodableBytes);
    EXPECT_NE(result.warnings[0].message.find("1 bytes do not decode in code page ANSI_936"), std::string::npos) << result.warnings[0].message;
}
