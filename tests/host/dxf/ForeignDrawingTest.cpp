// Drawings as other programs write them: loaded whole, each repair reported once, and saved with everything they held.
#include "host/dxf/Loader.h"
#include "host/dxf/Writer.h"

#include "host/db/BlockReference.h"
#include "host/db/Line.h"
#include "host/db/OpaqueEntity.h"
#include "host/db/OpaqueObject.h"
#include "host/db/Xrecord.h"
#include "tests/tools/DxfChecks.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace dxf;

namespace {

std::string fixture(std::string const& name) { return test_tools::source_path("tests/fixtures/dxf/" + name); }

// A failed load is recorded as a test failure and gives an empty LoadResult, whose database is
// null. Tests therefore assert the database before they use it.
LoadResult load(std::string const& name)
{
    auto loaded = load_file(fixture(name));
    EXPECT_FALSE(loaded.is_error()) << loaded.error().message();
    return loaded.is_error() ? LoadResult {} : loaded.release_value();
}

// Writes the classes read with the drawing along with its database. All results share one folder,
// so each caller gives a name of its own. The path is returned even when the save failed; the
// failure is then already recorded.
std::string save(LoadResult const& drawing, std::string const& name)
{
    std::string const path = test_tools::test_output_folder("dxf-foreign") + "/" + name;
    auto saved = save_drawing(*drawing.database, path, drawing.classes);
    EXPECT_FALSE(saved.is_error()) << saved.error().message();
    return path;
}

// A dash without a shape or text: no element, or only its flags "74 0" where the writer gave them.
bool is_plain(db::LinetypeDash const& dash)
{
    return dash.element.empty() || (dash.element.size() == 1 && dash.element[0].code == 74 && dash.element[0].value == "0");
}

// The first opaque object or entity of the type in the range.
template<typename Opaque, typename Range>
Opaque const* first_of_type(Range const& objects, std::string_view type)
{
    for (db::Object const* object : objects) {
        // Many DXF types share one opaque class, so the cast alone cannot tell an IMAGE from
        // another entity; the stored type name decides.
        auto const* opaque = dynamic_cast<Opaque const*>(object);
        if (opaque && opaque->type_name() == type)
            return opaque;
    }
    return nullptr;
}

// Each entity of the block by type, a sub-entity with the place of the entity that owns it.
std::vector<std::string> sequence_layout(db::BlockRecord const& block)
{
    // Owners are given as places in the list, not as handles, so that two drawings with different
    // handles can be compared. A polyline with two vertices at the start gives POLYLINE, "VERTEX
    // of 0", "VERTEX of 0", "SEQEND of 0".
    std::vector<std::string> layout;
    std::vector<db::Handle> handles;
    for (db::Entity const* entity : block.entities()) {
        auto const* opaque = dynamic_cast<db::OpaqueEntity const*>(entity);
        std::string type = opaque ? opaque->type_name() : dynamic_cast<db::Line const*>(entity) ? "LINE" : dynamic_cast<db::BlockReference const*>(entity) ? "INSERT" : "?";
        if (entity->owner() != block.handle()) {
            // Only entities already passed are searched, so an owner that comes after its
            // sub-entity, or is not in the block, shows as "?" and makes the layouts differ.
            auto const owner = std::ranges::find(handles, entity->owner());
            type += " of " + (owner == handles.end() ? std::string("?") : std::to_string(owner - handles.begin()));
        }
        layout.push_back(std::move(type));
        // Added for each entity, sub-entities too, so that an index into the handles is also the
        // index into the layout.
        handles.push_back(entity->handle());
    }
    return layout;
}

// Removes each occurrence. The search goes on at the place of the erasure, since the next
// occurrence may now begin there. The removed text must not be empty: find would match it again
// and again without moving on.
std::string without(std::string text, std::string_view removed)
{
    for (std::size_t at = text.find(removed); at != std::string::npos; at = text.find(removed, at))
        text.erase(at, removed.size());
    return text;
}

}

TEST(ForeignDrawing, ASequenceWithoutItsSeqendEndsWhereItsSubEntitiesEndAndSavesWithOne)
{
    struct Case {
        char const* name;
        // The drawing as a complete writer gives it; the case reads it without any of its SEQENDs.
        std::string complete;
        // The exact text of one SEQEND as it stands in the complete drawing; a difference of one
        // character would leave it in place and the case would test nothing.
        std::string seqend;
        // The bound that the handles of added SEQENDs must exceed. It stays at its default for
        // R12, whose text here has no handles.
        db::Handle highest_file_handle;
        std::vector<std::pair<AuditCode, std::size_t>> warnings;
        std::string first_message;
    };
    std::string const r12_seqend = "0\nSEQEND\n8\n0\n";
    // Group 66 with value 1 announces that sub-entities follow, which end at the SEQEND.
    std::string const r12_polyline = "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n"
                                     "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n0\nVERTEX\n8\n0\n10\n5\n20\n0\n30\n0\n"
        + r12_seqend;
    // Without its SEQENDs, each sequence is ended by something else: the polyline in DOOR by
    // ENDBLK, the first in ENTITIES by INSERT, the attribute by LINE, the last polyline by ENDSEC.
    // That makes three polylines and one insert to repair, hence the two warnings with counts 3
    // and 1.
    std::string const r12 = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nDOOR\n70\n0\n10\n0\n20\n0\n30\n0\n" + r12_polyline
        + "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + r12_polyline
        + "0\nINSERT\n8\n0\n66\n1\n2\nDOOR\n10\n0\n20\n0\n30\n0\n0\nATTRIB\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n1\nW1\n2\nTAG\n70\n0\n"
        + r12_seqend + "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n" + r12_polyline + "0\nENDSEC\n0\nEOF\n";
    // A SEQEND without a handle: the one the loader makes has none in the file to compare with.
    std::string const r2000_seqend = "0\nSEQEND\n100\nAcDbEntity\n8\n0\n";
    auto r2000_polyline = [&](std::string_view handle, std::string_view first_vertex, std::string_view second_vertex) {
        return "0\nPOLYLINE\n5\n" + std::string(handle) + "\n100\nAcDbEntity\n8\n0\n100\nAcDb2dPolyline\n66\n1\n10\n0\n20\n0\n30\n0\n"
            + "0\nVERTEX\n5\n" + std::string(first_vertex) + "\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n0\n20\n0\n30\n0\n"
            + "0\nVERTEX\n5\n" + std::string(second_vertex) + "\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n5\n20\n0\n30\n0\n"
            + r2000_seqend;
    };
    // The highest handle, 2A0, is on the second polyline, while its vertices 1F4 and 1F5 come
    // later in the file. A new handle taken after the last one read, 1F6, would therefore fail the
    // check below.
    std::string const r2000 = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
        + r2000_polyline("1F0", "1F1", "1F2")
        + "0\nLINE\n5\n1F3\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
        + r2000_polyline("2A0", "1F4", "1F5") + "0\nENDSEC\n0\nEOF\n";
    Case const cases[] {
        { "r12-without-seqend.dxf", r12, r12_seqend, db::Handle {},
            { { AuditCode::MissingSequenceEnd, 3 }, { AuditCode::MissingSequenceEnd, 1 } },
            "plan.dxf, line 19: POLYLINE has no SEQEND after its vertices; one is added (3 times; this is the first)" },
        { "r2000-without-seqend.dxf", r2000, r2000_seqend, db::Handle { 0x2A0 }, { { AuditCode::MissingSequenceEnd, 2 } },
            "plan.dxf, line 15: POLYLINE has no SEQEND after its vertices; one is added (2 times; this is the first)" },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        auto const complete = load_text(c.complete, "complete.dxf");
        ASSERT_FALSE(complete.is_error()) << complete.error().message();
        // The complete drawing must need no repair, or the warnings of the incomplete one could
        // not be put down to the missing SEQENDs.
        EXPECT_TRUE(complete.value().warnings.empty());
        std::string const incomplete = without(c.complete, c.seqend);
        auto const repaired = load_text(incomplete, "plan.dxf");
        ASSERT_FALSE(repaired.is_error()) << repaired.error().message();

        std::vector<std::pair<AuditCode, std::size_t>> warnings;
        for (LoadWarning const& warning : repaired.value().warnings)
            warnings.emplace_back(warning.code, warning.count);
        EXPECT_EQ(warnings, c.warnings);
        // The comparison above does not stop the test, so the first warning may not exist.
        if (!repaired.value().warnings.empty()) {
            EXPECT_EQ(repaired.value().warnings[0].message, c.first_message);
        }

        // The same entities as the complete drawing, each SEQEND below its own polyline or insert,
        // and each made one with a handle above every handle of the file.
        db::Database const& database = *repaired.value().database;
        // The R2000 drawing has no block DOOR; the lookup then gives null and the entry is
        // skipped.
        for (db::BlockRecord const* block : { &complete.value().database->model_space(), complete.value().database->blocks().find("DOOR") }) {
            if (!block)
                continue;
            // Model space is taken directly and DOOR by its name, so that each block of the
            // complete drawing meets its counterpart in the repaired one.
            db::BlockRecord const* const repaired_block = block->is_layout() ? &database.model_space() : database.blocks().find(block->name());
            ASSERT_NE(repaired_block, nullptr);
            EXPECT_EQ(sequence_layout(*repaired_block), sequence_layout(*block));
            for (db::Entity const* entity : repaired_block->entities()) {
                auto const* opaque = dynamic_cast<db::OpaqueEntity const*>(entity);
                if (opaque && opaque->type_name() == "SEQEND") {
                    // Checked for the SEQENDs of the repaired drawing only; the handles that the
                    // file itself gave are not compared here.
                    EXPECT_GT(entity->handle(), c.highest_file_handle);
                }
            }
        }

        std::string const saved = save(repaired.value(), c.name);
        auto const check = test_tools::ezdxf_check(saved);
        EXPECT_TRUE(check.clean()) << check.output;
        // Both drawings go through the same writer, so what differs between the two files comes
        // from the repair.
        auto const comparison = test_tools::dxf_compare(save(complete.value(), std::string("complete-") + c.name), saved);
        EXPECT_TRUE(comparison.clean()) << comparison.output;
    }
}

TEST(ForeignDrawing, ReportsEachRepairOnceWithItsCountAndItsFirstLine)
{
    // A null message means that only the code and the count are compared, as for the ownerless
    // drawing.
    struct Expected {
        AuditCode code;
        std::size_t count;
        char const* message;
    };
    struct Case {
        char const* fixture;
        std::vector<Expected> warnings;
    };
    // The warnings are compared in order. Repairs of one code need not be one warning: the two
    // sections that are not kept, ACDSDATA and THUMBNAILIMAGE, are reported one by one with their
    // own lines.
    Case const cases[] {
        // ByBlock is in no R12 LTYPE table and needs no warning; a missing linetype is one warning.
        { "foreign-r12.dxf",
            { { AuditCode::UndefinedLinetype, 3, "foreign-r12.dxf, line 379: linetype \"DASHED\" is not in the LTYPE table; ByLayer is used (3 times; this is the first)" } } },
        { "foreign-handles.dxf",
            { { AuditCode::DuplicateHandle, 3, "foreign-handles.dxf, line 1795: an object has a handle that an object before it has; it gets a new handle (3 times; this is the first)" } } },
        { "foreign-ownerless.dxf", { { AuditCode::MissingOwner, 29, nullptr } } },
        { "foreign-AC1032.dxf",
            { { AuditCode::UnknownSection, 1, "foreign-AC1032.dxf, line 3567: section ACDSDATA is not kept" },
                { AuditCode::LostSolidGeometry, 1,
                    "foreign-AC1032.dxf, line 3567: 1 solids, regions, bodies or surfaces keep their ACIS geometry in section ACDSDATA, "
                    "which an R2000 file cannot hold; they are saved without it" },
                { AuditCode::UnknownSection, 1, "foreign-AC1032.dxf, line 3625: section THUMBNAILIMAGE is not kept" } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.fixture);
        LoadResult const result = load(c.fixture);
        // Fatal, as the loop below indexes both lists with the same number.
        ASSERT_EQ(result.warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(result.warnings[i].code, c.warnings[i].code);
            EXPECT_EQ(result.warnings[i].count, c.warnings[i].count);
            if (c.warnings[i].message) {
                EXPECT_EQ(result.warnings[i].message.substr(result.warnings[i].message.rfind('/') + 1), c.warnings[i].message);
            }
        }
    }
}

TEST(ForeignDrawing, SavesEveryFixtureWithNothingLostAndNoPointerToAnObjectItLacks)
{
    for (char const* name : { "foreign-r12.dxf", "foreign-handles.dxf", "foreign-ownerless.dxf", "foreign-AC1032.dxf" }) {
        SCOPED_TRACE(name);
        LoadResult const loaded = load(name);
        ASSERT_TRUE(loaded.database);
        std::string const saved = save(loaded, name);
        // The first check looks at the saved file alone, the second sets it against the fixture. A
        // drawing can be valid and still lack an entity, so neither check replaces the other.
        auto const check = test_tools::ezdxf_check(saved);
        EXPECT_TRUE(check.clean()) << check.output;
        auto const comparison = test_tools::dxf_compare(fixture(name), saved);
        EXPECT_TRUE(comparison.clean()) << comparison.output;
    }
}

TEST(ForeignDrawing, KeepsUnnamedShapeFileStylesAndEachDashWithItsElement)
{
    LoadResult const first = load("foreign-AC1032.dxf");
    ASSERT_TRUE(first.database);
    LoadResult const second = load_file(save(first, "complex-linetypes.dxf")).release_value();
    // The saved and reloaded drawing must pass the same checks as the first load, which shows that
    // the writer keeps what the reader found.
    for (LoadResult const* result : { &first, &second }) {
        db::Database const& database = *result->database;
        auto const styles = database.text_styles().records();
        auto const shapes = std::find_if(styles.begin(), styles.end(), [](db::TextStyleRecord const* style) { return style->is_shape_file(); });
        ASSERT_NE(shapes, styles.end());
        EXPECT_EQ((*shapes)->name(), "");
        EXPECT_EQ((*shapes)->font_file, "ltypeshp.shx");
        // A shape file style is among the records but cannot be looked up by name; code that needs
        // it must walk the records, as above, or follow a handle.
        EXPECT_EQ(database.text_styles().find(""), nullptr);

        db::LinetypeRecord const* border = database.linetypes().find("BORDER2");
        ASSERT_NE(border, nullptr);
        ASSERT_EQ(border->dashes().size(), 4u);
        EXPECT_TRUE(is_plain(border->dashes()[0]));
        EXPECT_EQ(border->dashes()[1].length, -0.1);
        // At least three tags, as the checks below read the first three; more may follow them.
        ASSERT_GE(border->dashes()[1].element.size(), 3u);
        EXPECT_EQ(border->dashes()[1].element[0].code, 74);
        EXPECT_EQ(border->dashes()[1].element[1].value, "132");
        EXPECT_EQ(border->dashes()[1].element[2].code, 340);
        // The tag holds the handle as hexadecimal text. It is compared with the style of the same
        // database, so the check holds after the reload even if the handles were to change.
        EXPECT_EQ(db::Handle::from_hex(border->dashes()[1].element[2].value), (*shapes)->handle());
        EXPECT_TRUE(is_plain(border->dashes()[2]));

        db::LinetypeRecord const* gas = database.linetypes().find("GASLINE");
        ASSERT_NE(gas, nullptr);
        ASSERT_EQ(gas->dashes().size(), 3u);
        auto const& text_element = gas->dashes()[1].element;
        // The text of a dash is in group 9, and its place among the tags does not matter here.
        EXPECT_TRUE(std::ranges::any_of(text_element, [](db::Tag const& tag) { return tag.code == 9 && tag.value == "GAS"; }));
    }
}

TEST(ForeignDrawing, GivesLaterDuplicatesNewHandlesAboveEveryHandleOfTheFile)
{
    LoadResult const result = load("foreign-handles.dxf");
    ASSERT_TRUE(result.database);
    std::vector<db::Handle> handles;
    for (db::Entity const* entity : result.database->model_space().entities())
        handles.push_back(entity->handle());
    ASSERT_EQ(handles.size(), 4u);
    // The file's $HANDSEED is 33, above all it holds.
    for (std::size_t i = 1; i < handles.size(); ++i)
        EXPECT_GE(handles[i].value, 0x33u) << handles[i].to_hex();
    // Sorting brings equal handles side by side, where adjacent_find sees them. It must come after
    // the loop above, which relies on the order of the file.
    std::ranges::sort(handles);
    EXPECT_EQ(std::ranges::adjacent_find(handles), handles.end());
}

TEST(ForeignDrawing, AnObjectWithoutAnOwnerBelongsToTheObjectThatListsIt)
{
    LoadResult const result = load("foreign-ownerless.dxf");
    ASSERT_TRUE(result.database);
    db::Database const& database = *result.database;
    auto const* settings = database.lookup_as<db::Dictionary>(database.named_objects(), "SETTINGS");
    ASSERT_NE(settings, nullptr);
    // Ownership is checked along the whole chain: the named objects own SETTINGS, which in turn
    // owns SCALE.
    EXPECT_EQ(settings->owner(), database.named_objects().handle());
    auto const* scale = database.lookup_as<db::Xrecord>(*settings, "SCALE");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->owner(), settings->handle());

    auto const* image = first_of_type<db::OpaqueEntity>(database.model_space().entities(), "IMAGE");
    auto const* reactor = first_of_type<db::OpaqueObject>(database.non_graphical_objects(), "IMAGEDEF_REACTOR");
    ASSERT_NE(image, nullptr);
    ASSERT_NE(reactor, nullptr);
    // Here the owner is no dictionary: the reactor belongs to an entity in model space, so owners
    // must be sought among the entities as well as the objects.
    EXPECT_EQ(reactor->owner(), image->handle());
}

TEST(ForeignDrawing, ReadsR12ThreeDimensionalLinesAsLines)
{
    // The two ends have different heights, 1 and 3, so a reader that takes 3DLINE for a flat line
    // and drops groups 30 and 31 fails below.
    auto const loaded = load_text("0\nSECTION\n2\nENTITIES\n0\n3DLINE\n8\n0\n10\n0\n20\n0\n30\n1\n11\n2\n21\n2\n31\n3\n0\nENDSEC\n0\nEOF\n", "plan.dxf");
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    auto const& entities = loaded.value().database->model_space().entities();
    // Also makes sure that there is a first entity to dereference.
    ASSERT_EQ(std::ranges::distance(entities), 1);
    auto const* line = dynamic_cast<db::Line const*>(*entities.begin());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->start, (base::Point3 { 0, 0, 1 }));
    EXPECT_EQ(line->end, (base::Point3 { 2, 2, 3 }));
}

TEST(ForeignDrawing, KeepsByBlockWhereTheR12LinetypeTableLacksIt)
{
    LoadResult const result = load("foreign-r12.dxf");
    ASSERT_TRUE(result.database);
    auto const* line = dynamic_cast<db::Line const*>(result.database->find(db::Handle { 0x33 }));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->linetype(), nullptr);
    // A linetype missing from the table is otherwise replaced by ByLayer, as DASHED is in this
    // same fixture. ByBlock must be exempt, or the line would no longer take the linetype of its
    // insert.
    EXPECT_EQ(line->linetype()->name(), db::by_block_linetype_name);
}

TEST(ForeignDrawing, AnR12ViewportKeepsItsViewInTheGroupsOfALaterRelease)
{
    LoadResult const loaded = load("foreign-r12.dxf");
    ASSERT_TRUE(loaded.database);
    std::ifstream in(save(loaded, "r12-viewport.dxf"));
    std::vector<std::pair<std::string, std::string>> viewport;
    std::string code;
    std::string value;
    bool inside = false;
    // A DXF file is pairs of lines, a group code and then its value, so both are read in one step;
    // reading single lines could take a value for a code.
    while (std::getline(in, code) && std::getline(in, value)) {
        // Lines end in CR LF, and group codes are right-aligned.
        for (std::string* line : { &code, &value })
            if (!line->empty() && line->back() == '\r')
                line->pop_back();
        // For example "  0" becomes "0", which the comparisons below expect.
        code.erase(0, code.find_first_not_of(' '));
        if (code == "0")
            inside = value == "VIEWPORT";
        else if (inside)
            viewport.emplace_back(code, value);
    }
    // Looks for code and value as a pair, so a 5.0 under another group does not count.
    auto const has = [&](std::string const& c, std::string const& v) { return std::ranges::find(viewport, std::pair(c, v)) != viewport.end(); };
    EXPECT_TRUE(has("100", "AcDbViewport"));
    // The view's centre and height, which R12 gave in the MVIEW list only.
    EXPECT_TRUE(has("12", "5.0") && has("22", "5.0"));
    EXPECT_TRUE(has("45", "10.0"));
    EXPECT_TRUE(has("72", "100"));
    // The view is now in groups of its own, so the old list must not be written beside them, where
    // the two could disagree.
    EXPECT_FALSE(has("1000", "MVIEW"));
}

TEST(ForeignDrawing, TheExtensionDictionaryOfAnErasedEntityGoesWithIt)
{
    LoadResult loaded = load("release-AC1015.dxf");
    ASSERT_TRUE(loaded.database);
    db::Database& database = *loaded.database;
    auto const lines = database.model_space().entities();
    // An entity may have no extras at all, so the pointer is tested before the dictionary in it.
    auto const line = std::ranges::find_if(lines, [](db::Entity const* entity) { return entity->extras() && entity->extras()->extension_dictionary; });
    ASSERT_NE(line, lines.end());
    // Copied before the erasure, as the entity must not be read for it afterwards.
    db::Handle const dictionary = (*line)->extras()->extension_dictionary;
    ASSERT_FALSE(database.erase(**line).is_error());

    std::string const path = save(loaded, "erased-owner.dxf");
    std::ifstream in(path, std::ios::binary);
    std::string const file((std::istreambuf_iterator<char>(in)), {});
    // The handle must fill a line of its own, as it does both where an object gives its handle and
    // where another points to it. A search for the bare digits would also find 2F inside 12F1.
    EXPECT_EQ(file.find("\r\n" + dictionary.to_hex() + "\r\n"), std::string::npos) << dictionary.to_hex();
    auto const check = test_tools::ezdxf_check(path);
    EXPECT_TRUE(check.clean()) << check.output;
}

TEST(ForeignDrawing, APointerToAnObjectErasedSinceTheLoadIsWrittenNull)
{
    LoadResult loaded = load("foreign-AC1032.dxf");
    ASSERT_TRUE(loaded.database);
    db::Database& database = *loaded.database;
    // The SUN that the active VPORT names in its kept tags (361), and the xrecord that another
    // names in its data (360).
    auto* const sun = const_cast<db::OpaqueObject*>(first_of_type<db::OpaqueObject>(database.non_graphical_objects(), "SUN"));
    ASSERT_NE(sun, nullptr);
    auto const* store = database.lookup_as<db::Dictionary>(database.named_objects(), "ROUNDTRIP");
    ASSERT_NE(store, nullptr);
    auto const* table = database.lookup_as<db::Xrecord>(*store, "TABLE_1");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->values.size(), 2u);
    // Resolved while both objects are still there; a null here would mean that the pointer led
    // nowhere before the erasure and the test would show nothing.
    db::Object* const cell = database.find(table->values[1].as_handle());
    ASSERT_NE(cell, nullptr);
    // Neither the VPORT nor the xrecord is touched: their kept tags still hold the old handles,
    // and it falls to the save to write them as null.
    ASSERT_FALSE(database.erase(*sun).is_error());
    ASSERT_FALSE(database.erase(*cell).is_error());

    std::string const path = save(loaded, "erased-pointer-targets.dxf");
    auto const check = test_tools::ezdxf_check(path);
    EXPECT_TRUE(check.clean()) << check.output;
}

TEST(ForeignDrawing, APlainDashWrittenWithItsWholeElementKeepsItsFlagsFirst)
{
    // The first dash has all its element groups, 74, 75, 46, 50, 44 and 45, the second only its
    // flags. The length in group 49 is not part of the element, so the sizes expected below are 6
    // and 1.
    std::string const text = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n1\n"
                             "0\nLTYPE\n5\n14\n2\nDASHED\n70\n0\n3\n__ __\n72\n65\n73\n2\n40\n0.75\n"
                             "49\n0.5\n74\n0\n75\n0\n46\n1.0\n50\n0.0\n44\n0.0\n45\n0.0\n49\n-0.25\n74\n0\n"
                             "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
    auto loaded = load_text(text, "plan.dxf");
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    std::string const path = save(loaded.value(), "plain-dash-element.dxf");
    auto reloaded = load_file(path);
    ASSERT_FALSE(reloaded.is_error()) << reloaded.error().message();
    // The order is checked after the load and again after the save, so a writer that moved the
    // flags behind the other groups would be noticed in the second round.
    for (LoadResult const* result : { &loaded.value(), &reloaded.value() }) {
        db::LinetypeRecord const* dashed = result->database->linetypes().find("DASHED");
        ASSERT_NE(dashed, nullptr);
        ASSERT_EQ(dashed->dashes().size(), 2u);
        db::Tags const& element = dashed->dashes()[0].element;
        ASSERT_EQ(element.size(), 6u);
        EXPECT_EQ(element[0].code, 74);
        EXPECT_EQ(element[1].code, 75);
        ASSERT_EQ(dashed->dashes()[1].element.size(), 1u);
        EXPECT_EQ(dashed->dashes()[1].element[0].code, 74);
    }
    auto const check = test_tools::ezdxf_check(path);
    EXPECT_TRUE(check.clean()) << check.output;
}

TEST(ForeignDrawing, PlainDashesAreWrittenBackWithOrWithoutTheirFlagsAsTheyWereRead)
{
    // The two cases differ only in the dashes; the rest of the table is shared, so a difference in
    // the output comes from them.
    struct Case {
        char const* what;
        char const* dashes;
    };
    // R12 has no group 74; later releases' writers give "74 0" after each plain dash.
    Case const cases[] {
        { "R12", "49\n0.5\n49\n-0.25\n" },
        { "R2000", "49\n0.5\n74\n0\n49\n-0.25\n74\n0\n" },
    };
    for (Case const& c : cases) {
        std::string const text = std::string("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n1\n"
                                             "0\nLTYPE\n5\n14\n2\nDASHED\n70\n0\n3\n__ __\n72\n65\n73\n2\n40\n0.75\n")
            + c.dashes + "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
        auto loaded = load_text(text, "plan.dxf");
        ASSERT_FALSE(loaded.is_error()) << c.what << ": " << loaded.error().message();
        std::ifstream saved(save(loaded.value(), std::string("plain-dashes-") + c.what + ".dxf"), std::ios::binary);
        std::string const written { std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>() };
        // The search for the dashes starts at the record's name, so that those of another linetype
        // before it cannot match.
        std::size_t const record = written.find("\r\nDASHED\r\n");
        ASSERT_NE(record, std::string::npos) << c.what;
        // The expected text runs on to the "0" of the next record, so a "74 0" added after the
        // last dash, or left out there, fails too. Group codes are written right-aligned to three
        // characters, hence " 49" but "  0".
        std::string const expected = std::string(c.dashes).find("74") == std::string::npos
            ? " 49\r\n0.5\r\n 49\r\n-0.25\r\n  0\r\n"
            : " 49\r\n0.5\r\n 74\r\n0\r\n 49\r\n-0.25\r\n 74\r\n0\r\n  0\r\n";
        EXPECT_NE(written.find(expected, record), std::string::npos) << c.what;
    }
}

TEST(ForeignDrawing, RepeatedRepairsOfDifferentObjectsAreOneWarningThatNamesTheFirst)
{
    // The group lists three members, A1, A2 and A3, and none of these handles belongs to an object
    // in the text. Its two dictionaries are complete and name their owners, so that nothing else
    // needs a repair.
    std::string const text = "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n3\nACAD_GROUP\n350\nD\n"
                             "0\nDICTIONARY\n5\nD\n330\nC\n100\nAcDbDictionary\n3\nG\n350\nE\n"
                             "0\nGROUP\n5\nE\n330\nD\n100\nAcDbGroup\n300\n\n70\n0\n71\n1\n340\nA1\n340\nA2\n340\nA3\n0\nENDSEC\n0\nEOF\n";
    auto const loaded = load_text(text, "plan.dxf");
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    auto const& warnings = loaded.value().warnings;
    // One warning for three different handles: repairs are counted together by their kind,
    // although a message for A2 would read differently.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].code, AuditCode::DanglingGroupMember);
    EXPECT_EQ(warnings[0].count, 3u);
    EXPECT_EQ(warnings[0].message, "plan.dxf, line 29: group member A1 is no entity; it is left out (3 times; this is the first)");
}
