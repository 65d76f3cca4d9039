// Loading drawings of every release, ASCII and binary, into the database, with what is not
// modelled kept, text decoded to UTF-8, and clear errors for files that are not DXF.
#include "host/dxf/Loader.h"

#include "host/dxf/Writer.h"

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
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

using namespace dxf;

namespace {

// The name is appended to the fixture folder as it stands, so it may hold a subfolder: "fuzzed/"
// gives the prefix of the fuzzed drawings, and an empty name gives the fixture folder itself,
// which tests below load as a non-file and walk through.
std::string fixture(std::string_view name)
{
    return test_tools::source_path("tests/fixtures/dxf/" + std::string(name));
}

// A load that fails is recorded as a failure here and comes back as an empty LoadResult, whose
// null database stops expect_fixture_content at its first assertion. EXPECT is needed in place of
// ASSERT, because GoogleTest's ASSERT macros return without a value and so do not compile in a
// function that returns one.
LoadResult load_fixture(std::string_view name)
{
    auto loaded = load_file(fixture(name));
    EXPECT_FALSE(loaded.is_error()) << (loaded.is_error() ? loaded.error().message() : "");
    return loaded.is_error() ? LoadResult {} : loaded.release_value();
}

// Picks by dynamic_cast, so an entity the loader could not model comes back under db::OpaqueEntity
// and not under the class its DXF name suggests. The order of the block is kept, which lets the
// tests index the result. The pointers still belong to the database and are valid only while the
// LoadResult lives.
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

// Narrows the unmodelled entities by their DXF type name, compared exactly. An entity that the
// loader did model, such as a LINE, is not found here even when its name is given.
std::vector<db::OpaqueEntity*> opaque_named(db::BlockRecord const& block, std::string_view type)
{
    std::vector<db::OpaqueEntity*> found;
    for (auto* entity : entities_of<db::OpaqueEntity>(block)) {
        if (entity->type_name() == type)
            found.push_back(entity);
    }
    return found;
}

// The value is compared as text, not as a number: a coordinate kept as "5.0" does not match "5".
// This is what lets the tests prove that unmodelled tags keep the spelling of the file.
bool has_tag(db::Tags const& tags, int code, std::string_view value)
{
    return std::ranges::any_of(tags, [&](db::Tag const& tag) { return tag.code == code && tag.value == value; });
}

// Builds the UTF-8 form of the code point that stands for a byte the code page could not decode:
// kept_byte_first plus the byte's value. For 0xFF that is kept_byte_first + 255.
std::string kept_byte(unsigned char byte)
{
    std::string text;
    base::append_utf8(text, base::kept_byte_first + byte);
    return text;
}

// Radians in one degree. The database holds angles in radians, so the arc end of 90 degrees is
// expected as about 1.5708.
constexpr double degree = std::numbers::pi / 180;

// A drawing of the fixture script's content, checked wherever it came from.
void expect_fixture_content(LoadResult const& result, std::string_view name)
{
    // Adds the drawing's name to each failure below, since the same checks run for many drawings.
    // An ASSERT in this function ends this function and not the test that called it.
    SCOPED_TRACE(name);
    ASSERT_TRUE(result.database);
    db::Database& database = *result.database;
    // The release is taken from the name and not from the database, so a caller that passes a
    // saved and reloaded drawing has to pass the name of the fixture it came from to get the same
    // expectations.
    bool const r12 = name.find("AC1009") != std::string_view::npos;
    db::BlockRecord& model = database.model_space();

    ASSERT_NE(database.layers().find("图层-甲"), nullptr);
    EXPECT_EQ(database.layers().find("图层-甲")->colour(), 1);
    db::LayerRecord* walls = database.layers().find("walls");
    ASSERT_NE(walls, nullptr);

    auto lines = entities_of<db::Line>(model);
    ASSERT_EQ(lines.size(), 1u);
    // Compares record pointers: the line must refer to the very layer record in the table, not to
    // another one with an equal name.
    EXPECT_EQ(lines[0]->layer(), walls);
    EXPECT_EQ(lines[0]->colour(), 3);
    EXPECT_EQ(lines[0]->end, (base::Point3 { 10, 5, 0 }));
    ASSERT_NE(lines[0]->extras(), nullptr);
    EXPECT_TRUE(has_tag(lines[0]->extras()->xdata, 1001, "TESSORA"));
    EXPECT_TRUE(has_tag(lines[0]->extras()->xdata, 1070, "12"));

    auto texts = entities_of<db::Text>(model);
    // The GBK drawing has a second text, the one with the undecodable byte, which its own test
    // looks at. The text checked here comes first in both cases.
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
    // The angle is converted on the way in, so it is compared within a tolerance, while the radius
    // and the scale are expected exactly.
    EXPECT_NEAR(arcs[0]->end_angle, 90 * degree, 1e-12);

    auto references = entities_of<db::BlockReference>(model);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0]->block().name(), "BLK");
    EXPECT_EQ(references[0]->scale.x, 2);
    EXPECT_NEAR(references[0]->rotation, 30 * degree, 1e-12);
    EXPECT_EQ(references[0]->block().entities().begin() == references[0]->block().entities().end(), false);
    // The attribute and the SEQEND that ends it hang below their INSERT.
    auto attributes = opaque_named(model, "ATTRIB");
    // The ATTRIB is listed among the entities of model space, yet its owner is the handle of the
    // INSERT. Both have to hold, as the list gives the place in the drawing and the owner gives
    // the tie to the reference.
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(attributes[0]->owner(), references[0]->handle());
    EXPECT_TRUE(has_tag(attributes[0]->extras()->unmodelled, 1, "门-1"));
    // One SEQEND closes the attributes of the INSERT. The R12 drawing has a second one, which
    // closes the vertices of its POLYLINE.
    EXPECT_EQ(opaque_named(model, "SEQEND").size(), r12 ? 2u : 1u);

    // The R12 drawing has its polyline as separate records and is done after this branch. The
    // checks from the LwPolyline on, through the kept types, layouts, group and xrecord, run for
    // the later releases.
    if (r12) {
        // POLYLINE with its VERTEX and SEQEND records, the vertices hanging below the polyline.
        auto polylines = opaque_named(model, "POLYLINE");
        ASSERT_EQ(polylines.size(), 1u);
        auto vertices = opaque_named(model, "VERTEX");
        ASSERT_EQ(vertices.size(), 3u);
        EXPECT_EQ(vertices[0]->owner(), polylines[0]->handle());
        return;
    }

    auto polylines = entities_of<db::LwPolyline>(model);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_TRUE(polylines[0]->closed);
    ASSERT_EQ(polylines[0]->vertices.size(), 3u);
    EXPECT_EQ(polylines[0]->vertices[1].bulge, 0.5);

    // An entity type that stays unmodelled, with a subclass marker (group 100) that must survive
    // among its tags. For DIMENSION the marker is the one of the particular kind of dimension,
    // which would be lost if just the common part were kept.
    struct Kept {
        std::string_view type;
        std::string_view subclass;
    };
    for (auto [type, subclass] : { Kept { "MTEXT", "AcDbMText" }, Kept { "HATCH", "AcDbHatch" }, Kept { "SPLINE", "AcDbSpline" }, Kept { "DIMENSION", "AcDbAlignedDimension" } }) {
        auto found = opaque_named(model, type);
        ASSERT_EQ(found.size(), 1u) << type;
        ASSERT_NE(found[0]->extras(), nullptr);
        EXPECT_TRUE(has_tag(found[0]->extras()->unmodelled, 100, subclass)) << type;
    }
    // Counts the entries as it goes, because a loop over an empty dictionary would pass without
    // checking anything. In each one the key in the dictionary must equal the name the LAYOUT
    // itself holds in group 1.
    std::size_t layouts = 0;
    for (db::DictionaryEntry const& entry : database.lookup_as<db::Dictionary>(database.named_objects(), "ACAD_LAYOUT")->entries()) {
        auto* layout = dynamic_cast<db::OpaqueObject*>(database.find(entry.value));
        ASSERT_NE(layout, nullptr) << entry.name;
        EXPECT_EQ(layout->type_name(), "LAYOUT");
        EXPECT_TRUE(has_tag(layout->extras()->unmodelled, 1, entry.name));
        ++layouts;
    }
    EXPECT_EQ(layouts, 2u);
    // The doubled backslash is C++ spelling: the kept value holds a backslash and a P, the
    // paragraph code of MTEXT, uninterpreted. Decoding to UTF-8 applies to kept tags as well, as
    // the Chinese characters show.
    EXPECT_TRUE(has_tag(opaque_named(model, "MTEXT")[0]->extras()->unmodelled, 1, "第一行\\P second line"));
    EXPECT_EQ(opaque_named(model, "HATCH")[0]->colour(), 2);

    // The handle is tested for being set before it is looked up, so a failure tells a lost link
    // from a link to an object that was not loaded.
    EXPECT_TRUE(lines[0]->extras()->extension_dictionary);
    EXPECT_NE(database.find(lines[0]->extras()->extension_dictionary), nullptr);

    db::Group* group = database.lookup_as<db::Group>(database.group_dictionary(), "G1");
    ASSERT_NE(group, nullptr);
    // Copied into a vector so that one comparison covers number, order and identity: the members
    // must be the same line and circle objects that model space lists, in this order.
    std::vector<db::Entity*> members(group->members().begin(), group->members().end());
    EXPECT_EQ(members, (std::vector<db::Entity*> { lines[0], circles[0] }));

    auto* store = database.lookup_as<db::Dictionary>(database.named_objects(), "TESSORA");
    ASSERT_NE(store, nullptr);
    auto* record = database.lookup_as<db::Xrecord>(*store, "坐标系");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->values.size(), 2u);
    EXPECT_EQ(record->values[0].as_text(), "图框");
    EXPECT_EQ(record->values[1].as_integer(), 3);

    // The custom object and its class are looked for only in the fixtures named by release; for
    // the binary and GBK ones the checks end here.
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

// Runs the shared checks on one drawing per release. Warnings are allowed but not required, and
// one of another kind than the seed warning fails the test, so new repairs in the loader show up
// here.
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

// Binary DXF writes group codes in one byte up to R12 and in two bytes later, so the two releases
// take the reader through both widths. The same checks as for the ASCII drawings then apply.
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
    // The way back: encoding to the same code page must give the single byte 0xFF again, or a save
    // would change the text.
    EXPECT_EQ(base::CodePage::create("ANSI_936").value().encode(texts[1]->contents), "raw\xFF!");
    // One warning for the drawing, with the number of bytes in its message, in place of one
    // warning for each place where a byte failed to decode.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].code, AuditCode::UndecodableBytes);
    EXPECT_NE(result.warnings[0].message.find("1 bytes do not decode in code page ANSI_936"), std::string::npos) << result.warnings[0].message;
}

namespace {

// A small drawing: header, one layer "A" and the given ENTITIES, in the given release and code page.
std::string drawing(std::string_view version, std::string_view code_page, std::string_view entities)
{
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + std::string(version) + "\n9\n$DWGCODEPAGE\n3\n" + std::string(code_page)
        + "\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nA\n70\n0\n62\n1\n0\nENDTAB\n0\nENDSEC\n"
          "0\nSECTION\n2\nENTITIES\n"
        + std::string(entities) + "0\nENDSEC\n0\nEOF\n";
}

// The bytes go in as given, in whatever code page the drawing declares. The entity has neither a
// handle (group 5) nor a text style (group 7), so tests can use it to see what the loader
// supplies.
std::string text_entity(std::string_view bytes) { return "0\nTEXT\n8\nA\n10\n0\n20\n0\n40\n1\n1\n" + std::string(bytes) + "\n"; }

// The second argument is the name under which the text is reported, which is why the expected
// messages start with "plan.dxf".
base::ErrorOr<LoadResult> load(std::string const& text) { return load_text(text, "plan.dxf"); }

// The searched text must occur. If it does not, find gives npos and std::string::replace throws
// std::out_of_range, so a pattern that no longer matches drawing() ends the test with an exception
// instead of leaving the text unchanged.
std::string replace_first(std::string text, std::string_view from, std::string_view to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Gives a marker string when there is not exactly one text, so that the comparison in the caller
// fails with a readable value instead of indexing an empty vector.
std::string only_text(LoadResult const& result)
{
    auto texts = entities_of<db::Text>(result.database->model_space());
    return texts.size() == 1 ? texts[0]->contents : "(not one text)";
}

}

TEST(Loader, DecodesStringsByCodePageBeforeR2007AndAsUtf8After)
{
    // The bytes as they stand in the file, and the UTF-8 expected in the database after loading.
    struct Case {
        char const* version;
        char const* code_page;
        std::string bytes;
        std::string utf8;
    };
    // The same bytes mean different things by code page: 0xE9 is é in ANSI_1252 but Ú in dos850.
    // The first and fifth cases reach the same two characters from different bytes, through GBK
    // and through Big5. In the dos850 case the letter t between the two escapes is no hex digit,
    // so it ends the first escape and stays a plain letter.
    Case const cases[] {
        { "AC1015", "ANSI_936", "\xD6\xD0\xCE\xC4", "中文" },
        { "AC1015", "ANSI_1252", "caf\xE9", "café" },
        { "AC1015", "ANSI_932", "\x93\xFA\x96\x7B", "日本" },
        { "AC1015", "ANSI_949", "\xC7\xD1\xB1\xDB", "한글" },
        { "AC1015", "ANSI_950", "\xA4\xA4\xA4\xE5", "中文" },
        { "AC1015", "dos932", "\x93\xFA\x96\x7B", "日本" },
        { "AC1014", "dos850", "\x90t\xE9", "ÉtÚ" },
        { "AC1018", "ANSI_1252", "\\U+4E2D\\U+6587", "中文" },
        // From R2007 on the header's code page no longer applies, and escapes are text.
        { "AC1021", "ANSI_936", "中文 \\U+4E2D", "中文 \\U+4E2D" },
        { "AC1009", "ANSI_936", "\xB5\xD8\xCD\xBC", "地图" },
    };
    for (auto const& c : cases) {
        auto result = load(drawing(c.version, c.code_page, text_entity(c.bytes)));
        // What follows << is evaluated only when the assertion fails, so error() is called only on
        // a result that holds an error. The same pattern is used throughout these tests.
        ASSERT_FALSE(result.is_error()) << result.error().message();
        EXPECT_EQ(only_text(result.value()), c.utf8) << c.version << " " << c.code_page;
        EXPECT_TRUE(result.value().warnings.empty()) << c.code_page;
    }
}

// Takes long layer names through load, save, load and save. The limit is one of characters, not
// bytes: 65,536 Thai letters take 196,608 bytes in UTF-8, and as many emoji take 262,144, and both
// must pass.
TEST(Loader, ValuesAsLongAsADrawingMayHoldSaveInAFormThatLoadsAgain)
{
    auto repeated = [](std::string_view piece, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    auto layer_names = [](db::Database const& database) {
        std::vector<std::string> names;
        for (auto const* layer : database.layers().records())
            names.push_back(layer->name());
        return names;
    };
    struct Case {
        char const* what;
        char const* version;
        std::string name;
        // The name after a save and a load: a control character comes back in its written caret form.
        std::string saved_name;
    };
    // In the first case the name has 32,771 characters with A and B. Each tab is saved as the two
    // characters ^I, so the written name has 2 × 32,769 + 2 = 65,540 and must still load.
    Case const cases[] {
        { "32,769 tabs", "AC1015", "A" + std::string(32769, '\t') + "B", "A" + repeated("^I", 32769) + "B" },
        { "Thai, which GBK lacks", "AC1032", repeated("ภ", 65536), repeated("ภ", 65536) },
        { "beyond the basic plane", "AC1032", repeated("😀", 65536), repeated("😀", 65536) },
        { "Latin in one byte, two in GBK", "AC1015", repeated("\xE9", 65536), repeated("é", 65536) },
    };
    for (auto const& c : cases) {
        std::string const source = drawing(c.version, "ANSI_1252", "");
        // The new layer goes in right after the name of layer A, ahead of A's flags and colour.
        // Those groups therefore now belong to the new layer, and A is left with a name alone.
        std::string const layer_a = "0\nLAYER\n2\nA\n";
        std::string text = source;
        text.replace(text.find(layer_a), layer_a.size(), layer_a + "0\nLAYER\n2\n" + c.name + "\n");
        auto first = load(text);
        ASSERT_FALSE(first.is_error()) << c.what << ": " << first.error().message();
        auto saved = write_drawing_to_string(*first.value().database, first.value().classes);
        ASSERT_FALSE(saved.is_error()) << c.what << ": " << saved.error().message();
        auto second = load_text(saved.value(), "saved.dxf");
        ASSERT_FALSE(second.is_error()) << c.what << ": " << second.error().message();
        auto const names = layer_names(*second.value().database);
        EXPECT_NE(std::find(names.begin(), names.end(), c.saved_name), names.end()) << c.what;
        auto saved_again = write_drawing_to_string(*second.value().database, second.value().classes);
        ASSERT_FALSE(saved_again.is_error()) << c.what;
        // The first save may rewrite a name, as with the tabs, but the second has to give the same
        // bytes, so the written form is stable from then on.
        EXPECT_EQ(saved_again.value(), saved.value()) << c.what;
    }

    // A character more than a value may hold is refused where the value stands, and the writer
    // refuses to make such a file from a drawing built in memory.
    std::string const too_long = replace_first(drawing("AC1032", "ANSI_1252", ""), "2\nA\n", "2\n" + repeated("ภ", 65537) + "\n");
    auto refused = load(too_long);
    ASSERT_TRUE(refused.is_error());
    EXPECT_EQ(refused.error().message(), "plan.dxf, line 26: the value is longer than 65536 characters");
    auto built = load(drawing("AC1015", "ANSI_1252", text_entity("short")));
    ASSERT_FALSE(built.is_error());
    // A reference into the loaded database, so the change below is what the writer sees. The at
    // call throws if the drawing came back without its text.
    db::Text& entity = *entities_of<db::Text>(built.value().database->model_space()).at(0);
    // One character over the writer's limit for this text: 16 × 1024 × 1024 is 16,777,216. That is
    // far above the 65,536 at which the loader refused the layer name above. At three bytes a
    // letter the string takes about 50 MB.
    entity.contents = repeated("ภ", 16 * 1024 * 1024 + 1);
    auto unwritable = write_drawing_to_string(*built.value().database);
    ASSERT_TRUE(unwritable.is_error());
    EXPECT_NE(unwritable.error().message().find("it holds more than 16777216 characters"), std::string::npos) << unwritable.error().message();
}

TEST(Loader, ReportsMalformedDrawingsWithFileLineAndWhatWasExpected)
{
    std::string const good = drawing("AC1015", "ANSI_1252", "0\nLINE\n5\n1F0\n8\nA\n10\n0\n20\n0\n11\n1\n21\n1\n");
    // Starts afresh from the good drawing on every call, so the cases do not build on one another.
    // The first occurrence is replaced, and a pattern that does not occur throws.
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // An empty message marks a drawing that must load, which shows that the text the other cases
    // are made from is itself well formed.
    struct Case {
        std::string text;
        char const* message;
    };
    Case const cases[] {
        { good.substr(0, good.size() - 4), "plan.dxf, line 55: the file ends after group code 0, without its value" },
        { replaced("11\n1\n21", "11\n1\nXX"), "plan.dxf, line 51: expected a group code, found \"XX\"" },
        { replaced("11\n1\n", "11\n1..5\n"), "plan.dxf, line 49: the value of group code 11 is not a number: \"1..5\"" },
        { replaced("0\nENDSEC\n0\nEOF", "0\nEOF"), "plan.dxf, line 53: the ENTITIES section ends without 0 ENDSEC" },
        { good.substr(0, good.size() - 6), "plan.dxf, line 53: the file ends without 0 EOF" },
        { good.substr(0, good.find("0\nENDSEC\n0\nEOF")), "plan.dxf, line 51: the file ends inside the ENTITIES section, which has no 0 ENDSEC" },
        { replaced("0\nEOF", "0\nSECTION\n2\nTHUMBNAILIMAGE\n90\n4\n310\n89504E47\n0\nEOF"), "plan.dxf, line 63: the THUMBNAILIMAGE section ends without 0 ENDSEC" },
        { replaced("5\n1F0\n", "5\nXYZ\n"), "plan.dxf, line 41: the value of group code 5 is not a handle: \"XYZ\"" },
        { good + "", "" },
        { replaced("0\nSECTION\n2\nENTITIES", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES"),
            "plan.dxf, line 43: section HEADER is out of place: it must come before ENTITIES and only once" },
        { replaced("2\nA\n70", "2\n" + std::string(70000, 'A') + "\n70"), "plan.dxf, line 26: the value is longer than 65536 characters" },
        { replaced("0\nTABLE\n2\nLAYER\n", "0\nTABLE\n2\nLAYER\n0\nTABLE\n2\nLTYPE\n"), "plan.dxf, line 23: a TABLE starts before the LAYER table's ENDTAB" },
        { "", "plan.dxf, line 0: the file ends without 0 EOF" },
        { "0\nEOF\n", "plan.dxf, line 1: the file holds no sections" },
        { "999\nwritten by hand\n0\nEOF\n", "plan.dxf, line 3: the file holds no sections" },
        { replaced("$ACADVER", std::string("$ACAD\0VER", 9)), "plan.dxf, line 6: the line holds a NUL byte, which no text of an ASCII drawing holds" },
        { replaced("0\nLINE\n", "0\nENDBLK\n8\n0\n0\nLINE\n"), "plan.dxf, line 39: a ENDBLK in the ENTITIES section, outside the BLOCKS section" },
        { replaced("0\nLINE\n", "0\nBLOCK\n2\nB\n0\nLINE\n"), "plan.dxf, line 39: a BLOCK in the ENTITIES section, outside the BLOCKS section" },
        { replaced("21\n1\n", "21\n1\n1001\n\n"), "plan.dxf, line 53: extended data without the name of its application (an empty group 1001)" },
    };
    for (auto const& c : cases) {
        auto result = load(c.text);
        if (!*c.message) {
            EXPECT_FALSE(result.is_error()) << result.error().message();
            continue;
        }
        ASSERT_TRUE(result.is_error()) << c.message;
        EXPECT_EQ(result.error().message(), c.message);
    }
    auto missing = load_file(fixture("no-such-drawing.dxf"));
    ASSERT_TRUE(missing.is_error());
    // The end of the message is the operating system's own text for a missing file.
    EXPECT_EQ(missing.error().message(), fixture("no-such-drawing.dxf") + ": No such file or directory");
    auto folder = load_file(fixture(""));
    ASSERT_TRUE(folder.is_error());
    EXPECT_EQ(folder.error().message(), fixture("") + ": not a regular file");
}

TEST(Loader, RepairsWhatTheDatabaseCannotHoldAndWarnsWithCodes)
{
    std::string const objects = "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n3\nGONE\n350\nDEAD\n3\nACAD_GROUP\n350\nD\n3\nacad_group\n350\nE\n"
                                "0\nDICTIONARY\n5\nD\n330\nC\n100\nAcDbDictionary\n3\nG\n350\nE\n"
                                "0\nGROUP\n5\nE\n330\nD\n100\nAcDbGroup\n300\n\n70\n0\n71\n1\n340\n1F0\n340\nBEEF\n0\nENDSEC\n";
    std::string text = drawing("AC1015", "ANSI_9999",
        "0\nLINE\n5\n1F0\n8\nNEW\n62\n300\n370\n7\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nINSERT\n5\n1F1\n8\nA\n2\nNOBLOCK\n10\n0\n20\n0\n"
        "0\nTEXT\n5\n1F2\n8\nA\n7\nNOSTYLE\n10\n0\n20\n0\n40\n1\n1\nx\n");
    // The section is put in front of the pair 0 EOF, after ENTITIES, so that the objects can name
    // entities that came earlier in the file.
    text.insert(text.find("0\nEOF"), objects);
    auto result = load(text);
    ASSERT_FALSE(result.is_error()) << result.error().message();
    std::vector<AuditCode> codes;
    for (auto const& warning : result.value().warnings)
        codes.push_back(warning.code);
    // Compares the whole list, so neither a missing nor an extra warning passes, and the order
    // counts. The duplicate entry is reported before the dangling one, although GONE stands first
    // in the file.
    EXPECT_EQ(codes,
        (std::vector<AuditCode> { AuditCode::UnknownCodePage, AuditCode::UndefinedLayer, AuditCode::InvalidColour, AuditCode::InvalidLineweight,
            AuditCode::UndefinedBlock, AuditCode::UndefinedTextStyle, AuditCode::DuplicateDictionaryEntry, AuditCode::DanglingDictionaryEntry,
            AuditCode::DanglingGroupMember }));
    EXPECT_EQ(result.value().warnings[0].message, "plan.dxf, line 11: code page \"ANSI_9999\" is unknown; the drawing is read as ANSI_1252");

    db::Database& database = *result.value().database;
    auto* line = dynamic_cast<db::Line*>(database.find(db::Handle { 0x1F0 }));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->layer()->name(), "NEW");
    // Colour 300 lies outside the DXF colour indices, which end at 256, and is replaced by the
    // colour of the layer. The undefined layer NEW, by contrast, is created under its name.
    EXPECT_EQ(line->colour(), db::colour_by_layer);
    // Without its block the INSERT cannot be a BlockReference. It stays as an opaque entity that
    // still names NOBLOCK in its tags, so the name is not lost.
    auto* insert = dynamic_cast<db::OpaqueEntity*>(database.find(db::Handle { 0x1F1 }));
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(has_tag(insert->extras()->unmodelled, 2, "NOBLOCK"));
    EXPECT_EQ(database.named_objects().find("GONE"), std::nullopt);
    auto* group = database.lookup_as<db::Group>(database.group_dictionary(), "G");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::ranges::distance(group->members()), 1);
}

TEST(Loader, KeepsReactorsToLiveObjectsOtherThanGroupsAndGivesGroupMembersNoExtras)
{
    std::string const objects = "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n3\nACAD_GROUP\n350\nD\n"
                                "0\nDICTIONARY\n5\nD\n330\nC\n100\nAcDbDictionary\n3\nG\n350\nE\n"
                                "0\nGROUP\n5\nE\n330\nD\n100\nAcDbGroup\n300\n\n70\n0\n71\n1\n340\n1F0\n340\n1F1\n0\nENDSEC\n";
    // The reactors must be whole pairs of group code and handle, each ending in a newline, because
    // the group 102 that closes the list follows directly.
    auto const line = [](std::string const& handle, std::string const& reactors) {
        return "0\nLINE\n5\n" + handle + "\n102\n{ACAD_REACTORS\n" + reactors + "102\n}\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
    };
    // The first line names the group E, the group dictionary D and the missing DEAD, and only D
    // may remain. The second names just the group, so nothing remains for it.
    std::string text = drawing("AC1015", "ANSI_1252", line("1F0", "330\nE\n330\nD\n330\nDEAD\n") + line("1F1", "330\nE\n"));
    text.insert(text.find("0\nEOF"), objects);
    auto result = load(text);
    ASSERT_FALSE(result.is_error()) << result.error().message();
    auto const& warnings = result.value().warnings;
    EXPECT_TRUE(std::ranges::any_of(warnings, [](auto const& warning) { return warning.code == AuditCode::DanglingReactor; }));

    db::Database& database = *result.value().database;
    db::Object const* const kept = database.find(db::Handle { 0x1F0 });
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept->extras(), nullptr);
    // DEAD is dropped with a warning, since it leads nowhere, and E because the link to a group is
    // derived from its membership. Keeping E as well would store the same fact twice.
    EXPECT_EQ(kept->extras()->reactors, (std::vector<db::Handle> { db::Handle { 0xD } }));
    // The group gives its members their link to it when saved: a member with no other carries nothing.
    db::Object const* const member = database.find(db::Handle { 0x1F1 });
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->extras(), nullptr);
}

TEST(Loader, ATextWithoutAStyleOrWithAnUnknownOneIsInTheStandardStyleNotTheCurrentOne)
{
    std::string text = drawing("AC1015", "ANSI_1252", text_entity("plain") + "0\nTEXT\n8\nA\n7\nNOSTYLE\n10\n0\n20\n0\n40\n1\n1\nunknown\n");
    // NOTES is both the current style in the header and the first record of the table. A loader
    // that fell back to the current style or to the first one would therefore give NOTES and fail
    // below.
    text = replace_first(text, "0\nENDSEC\n0\nSECTION\n2\nTABLES\n", "9\n$TEXTSTYLE\n7\nNOTES\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
        "0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nNOTES\n70\n0\n3\nsimplex\n0\nSTYLE\n2\nStandard\n70\n0\n3\ntxt\n0\nENDTAB\n");
    auto result = load(text);
    ASSERT_FALSE(result.is_error()) << result.error().message();
    db::Database const& database = *result.value().database;
    // Makes sure that the header variable was read; otherwise the checks below could pass with
    // Standard as the current style.
    EXPECT_EQ(database.current_text_style().name(), "NOTES");
    auto texts = entities_of<db::Text>(database.model_space());
    ASSERT_EQ(texts.size(), 2u);
    for (db::Text const* loaded : texts) {
        ASSERT_NE(loaded->style, nullptr) << loaded->contents;
        EXPECT_EQ(loaded->style->name(), "Standard") << loaded->contents;
    }
}

TEST(Loader, GivesHandlesToR12ObjectsWithoutThemAndKeepsPolylineVertices)
{
    LoadResult const result = load_fixture("r12-no-handles.dxf");
    ASSERT_TRUE(result.database);
    db::Database& database = *result.database;
    db::BlockRecord& model = database.model_space();
    auto lines = entities_of<db::Line>(model);
    ASSERT_EQ(lines.size(), 1u);
    // The file gives no handles, so a set handle here was assigned while loading. The owners of
    // the vertices below must match such an assigned handle too.
    EXPECT_TRUE(lines[0]->handle());
    EXPECT_EQ(lines[0]->layer()->name(), "WALLS");
    auto polylines = opaque_named(model, "POLYLINE");
    auto vertices = opaque_named(model, "VERTEX");
    ASSERT_EQ(polylines.size(), 1u);
    ASSERT_EQ(vertices.size(), 3u);
    for (auto* vertex : vertices)
        EXPECT_EQ(vertex->owner(), polylines[0]->handle());
    EXPECT_TRUE(has_tag(vertices[1]->extras()->unmodelled, 10, "5.0"));
    auto references = entities_of<db::BlockReference>(model);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0]->block().name(), "DOOR");
    EXPECT_EQ(std::ranges::distance(references[0]->block().entities()), 1);
    // Lacking handles is normal for R12 and nothing to repair, so no warning at all is accepted.
    for (auto const& warning : result.warnings)
        ADD_FAILURE() << warning.message;
}

TEST(Loader, ReadsBackWhatTheWriterSavesOfEveryFixture)
{
    for (char const* name : { "release-AC1009.dxf", "release-AC1015.dxf", "release-AC1032.dxf", "binary-AC1032.dxf", "gbk-AC1015.dxf" }) {
        LoadResult const first = load_fixture(name);
        ASSERT_TRUE(first.database) << name;
        auto saved = write_drawing_to_string(*first.database, first.classes);
        ASSERT_FALSE(saved.is_error()) << saved.error().message();
        auto second = load_text(saved.value(), std::string("saved ") + name);
        ASSERT_FALSE(second.is_error()) << second.error().message();
        // The fixture's name is passed again, not the "saved" one, because the checks choose their
        // expectations by it.
        expect_fixture_content(second.value(), name);
        // A seed that was too low must be right after the save, so its warning is no longer
        // accepted. Undecodable bytes are written back as they were and are rightly reported
        // again.
        for (auto const& warning : second.value().warnings)
            EXPECT_EQ(warning.code, AuditCode::UndecodableBytes) << warning.message;
        if (std::string_view(name).starts_with("gbk")) {
            EXPECT_NE(saved.value().find("raw\xFF!"), std::string::npos);
        }
    }
}

// Takes in every .dxf file directly in the fixture folder, so a drawing added there must load,
// save and settle without being listed here. Subfolders are not entered, which keeps out the
// fuzzed drawings that must be refused.
TEST(Loader, EveryFixtureSavesInAFormThatLoadsAgainAndSavesUnchanged)
{
    for (auto const& entry : std::filesystem::directory_iterator(fixture(""))) {
        if (entry.path().extension() != ".dxf")
            continue;
        std::string const name = entry.path().filename().string();
        LoadResult const first = load_fixture(name);
        ASSERT_TRUE(first.database) << name;
        auto saved = write_drawing_to_string(*first.database, first.classes);
        ASSERT_FALSE(saved.is_error()) << name << ": " << saved.error().message();
        auto second = load_text(saved.value(), "saved " + name);
        ASSERT_FALSE(second.is_error()) << name << ": " << second.error().message();
        auto saved_again = write_drawing_to_string(*second.value().database, second.value().classes);
        ASSERT_FALSE(saved_again.is_error()) << name << ": " << saved_again.error().message();
        auto third = load_text(saved_again.value(), "saved again " + name);
        ASSERT_FALSE(third.is_error()) << name << ": " << third.error().message();
        // A saved drawing is what the host writes back: saving it once more changes nothing, so
        // that nothing a save adds (a reactor, a record) accumulates save after save.
        auto saved_third = write_drawing_to_string(*third.value().database, third.value().classes);
        ASSERT_FALSE(saved_third.is_error()) << name << ": " << saved_third.error().message();
        // Compares the third save with the second, so the first one is free to normalise the
        // drawing. The plain truth check prints the name on failure and not two whole drawings.
        EXPECT_TRUE(saved_third.value() == saved_again.value()) << name << " changes with every save";
    }
}

TEST(Loader, RepairsWhatFuzzedDrawingsBreakInTheStructureTheDatabaseNeeds)
{
    struct Case {
        char const* what;
        std::string text;
        AuditCode code;
    };
    // The record of the block DOOR is there but no BLOCKS section is, so nothing in the file gives
    // its begin and end markers. The text stops after ENDSEC, and the case adds the EOF.
    std::string const block_record = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n330\n0\n100\nAcDbSymbolTable\n"
                                     "0\nBLOCK_RECORD\n5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\nDOOR\n0\nENDTAB\n0\nENDSEC\n";
    // ACAD_GROUP leads to an object that exists but is an XRECORD, so a check for a missing target
    // alone would not catch it.
    std::string const group_entry_to_xrecord = "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n3\nACAD_GROUP\n350\nD\n"
                                               "0\nXRECORD\n5\nD\n330\nC\n100\nAcDbXrecord\n280\n1\n1\nx\n0\nENDSEC\n";
    Case const cases[] {
        { "a block record without its BLOCK", block_record + "0\nEOF\n", AuditCode::MissingBlockMarker },
        { "ACAD_GROUP naming an xrecord", group_entry_to_xrecord + "0\nEOF\n", AuditCode::DanglingDictionaryEntry },
    };
    for (auto const& c : cases) {
        auto result = load(c.text);
        ASSERT_FALSE(result.is_error()) << c.what << ": " << result.error().message();
        ASSERT_FALSE(result.value().warnings.empty()) << c.what;
        EXPECT_EQ(result.value().warnings[0].code, c.code) << c.what;
        // What the writer relies on now holds: markers on every block, groups in a dictionary.
        db::Database& database = *result.value().database;
        // Goes through every block and not just DOOR, as the text also defines no markers for
        // model space and the loader must supply those too.
        for (db::BlockRecord* block : database.blocks().records())
            EXPECT_TRUE(block->begin_marker() && block->end_marker()) << c.what;
        EXPECT_EQ(database.group_dictionary().type(), db::ObjectType::Dictionary);
    }
    // This text has no HEADER and so declares no release. Unlike in the AC1015 drawing above, the
    // INSERT stays a BlockReference, and the missing block is made for it without contents.
    auto r12 = load("0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nNOPE\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n");
    ASSERT_FALSE(r12.is_error()) << r12.error().message();
    ASSERT_EQ(r12.value().warnings.size(), 1u);
    EXPECT_EQ(r12.value().warnings[0].message, "plan.dxf, line 9: INSERT of block \"NOPE\", which the drawing does not define; the block is made empty");
    EXPECT_EQ(entities_of<db::BlockReference>(r12.value().database->model_space()).size(), 1u);
    // The layer name (group 8) is present but empty. It must lead to layer "0" and not to a layer
    // without a name.
    auto nameless = load(drawing("AC1015", "ANSI_1252", "0\nLINE\n8\n\n10\n0\n20\n0\n11\n1\n21\n1\n"));
    ASSERT_FALSE(nameless.is_error()) << nameless.error().message();
    EXPECT_EQ(entities_of<db::Line>(nameless.value().database->model_space())[0]->layer()->name(), "0");
}

// Drawings that loaded but were saved as files that did not load again: an ENDBLK kept as an
// entity ended the block that the drawing inserted as a block became; extended data of an
// unnamed application made the writer register an APPID without a name.
TEST(Loader, RefusesFuzzedDrawingsWhoseSaveWouldNotLoadAgain)
{
    struct Case {
        char const* name;
        char const* message;
    };
    // These messages give a byte offset where those for ASCII text give a line.
    Case const cases[] {
        { "endblk-alone-in-entities.dxf", "byte 41: a ENDBLK in the ENTITIES section, outside the BLOCKS section" },
        { "endblk-among-entities.dxf", "byte 48: a ENDBLK in the ENTITIES section, outside the BLOCKS section" },
        { "empty-application-name.dxf", "byte 43: extended data without the name of its application (an empty group 1001)" },
    };
    for (auto const& c : cases) {
        auto result = load_file(fixture("fuzzed/") + c.name);
        ASSERT_TRUE(result.is_error()) << c.name;
        EXPECT_EQ(result.error().message(), fixture("fuzzed/") + c.name + ", " + c.message);
    }
}

TEST(Loader, AnLwPolylineKeepsEveryFlagBitThroughASave)
{
    // 129: closed, and the linetype pattern generated over the whole polyline.
    auto first = load(drawing("AC1015", "ANSI_1252", "0\nLWPOLYLINE\n5\n1F0\n8\nA\n100\nAcDbPolyline\n90\n2\n70\n129\n10\n0\n20\n0\n10\n5\n20\n0\n"));
    ASSERT_FALSE(first.is_error()) << first.error().message();
    auto saved = write_drawing_to_string(*first.value().database, first.value().classes);
    ASSERT_FALSE(saved.is_error()) << saved.error().message();
    auto second = load_text(saved.value(), "saved plan.dxf");
    ASSERT_FALSE(second.is_error()) << second.error().message();
    // Checks the drawing before and after the save with the same expectations, which tells a flag
    // lost in loading from one lost in writing.
    for (LoadResult const* result : { &first.value(), &second.value() }) {
        auto polylines = entities_of<db::LwPolyline>(result->database->model_space());
        ASSERT_EQ(polylines.size(), 1u);
        EXPECT_TRUE(polylines[0]->closed);
        // The closed bit, 1, is held in its own field, so of 129 the rest is 128. The writer has
        // to join the two again.
        EXPECT_EQ(polylines[0]->other_flags, 128);
    }
}

TEST(Loader, AModelSpaceWithADamagedNameGetsItBackAndKeepsItsLayout)
{
    std::string text;
    {
        // Opened as binary so that line ends and undecoded bytes reach the loader as they are in
        // the file.
        std::ifstream in(fixture("release-AC1015.dxf"), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Both names have 12 characters, so nothing in the file moves. The new name does not contain
    // the searched one, so the search goes on from the same place and the loop ends.
    for (std::size_t at = text.find("*Model_Space"); at != std::string::npos; at = text.find("*Model_Space", at))
        text.replace(at, 12, "*Model_Spade");
    auto first = load(text);
    ASSERT_FALSE(first.is_error()) << first.error().message();
    ASSERT_FALSE(first.value().warnings.empty());
    // Only the first warning is pinned down; others may follow it.
    EXPECT_EQ(first.value().warnings[0].code, AuditCode::DamagedLayoutName) << first.value().warnings[0].message;
    db::Database const& database = *first.value().database;
    EXPECT_EQ(database.blocks().find("*Model_Spade"), nullptr);
    EXPECT_EQ(entities_of<db::Line>(database.model_space()).size(), 1u);
    auto const* layouts = database.lookup_as<db::Dictionary>(database.named_objects(), "ACAD_LAYOUT");
    ASSERT_NE(layouts, nullptr);
    // The entry "Model" and the block must name the same layout. If the repair had made a fresh
    // model space, its layout would differ from the one the dictionary lists.
    EXPECT_EQ(layouts->find("Model"), database.model_space().layout());

    // The save names each layout once, so the file loads again as it was.
    auto saved = write_drawing_to_string(database, first.value().classes);
    ASSERT_FALSE(saved.is_error()) << saved.error().message();
    auto second = load_text(saved.value(), "saved plan.dxf");
    ASSERT_FALSE(second.is_error()) << second.error().message();
    for (auto const& warning : second.value().warnings)
        EXPECT_EQ(warning.code, AuditCode::UndecodableBytes) << warning.message;
    expect_fixture_content(second.value(), "release-AC1015.dxf");
}
