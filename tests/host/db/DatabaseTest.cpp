// A new drawing's contents, and a drawing put together by a loader from adopted objects.
#include "host/db/BlockBoundary.h"
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/OpaqueEntity.h"
#include "host/db/OpaqueObject.h"
#include "host/db/Text.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

namespace db {
namespace {

// Checks what a database contains and how its parts stay linked, both when it is created complete
// and when it is assembled piece by piece. In the second case, adopt() takes objects with given
// handles and owners, tables before their records and blocks before their entities, and refuses
// what does not fit. ensure_standard_objects() then adds what is still lacking and keeps what was
// adopted. The last tests cover ownership: objects made in a database's arena are destroyed with
// it and cannot move to another database.
TEST(Database, NewDrawingIsMetric)
{
    auto database = Database::create_new();
    Header const& header = database->header();
    EXPECT_EQ(header.insertion_units, 4);
    EXPECT_EQ(header.measurement, 1);
    EXPECT_EQ(header.linear_precision, 4);
    EXPECT_EQ(header.dimension_zero_suppression, 8);
    EXPECT_TRUE(header.ucs.name.empty());
    EXPECT_TRUE(header.ucs.frame.is_world());

    LayerRecord& current = database->current_layer();
    EXPECT_EQ(current.name(), "0");
    EXPECT_EQ(current.colour(), 7);
    EXPECT_TRUE(current.is_on());
    // Asserted because the next line dereferences the linetype.
    ASSERT_NE(current.linetype(), nullptr);
    EXPECT_EQ(current.linetype()->name(), "Continuous");
    for (char const* linetype : { "ByBlock", "ByLayer", "Continuous" })
        EXPECT_NE(database->linetypes().find(linetype), nullptr) << linetype;
    EXPECT_EQ(database->current_text_style().name(), "Standard");
    EXPECT_TRUE(database->model_space().is_model_space());
    EXPECT_TRUE(database->paper_space().is_paper_space());
    EXPECT_TRUE(database->group_dictionary().entries().empty());
    // Goes through the table kinds by number, so a newly added kind is covered without changing
    // this test.
    for (int kind = 0; kind < table_kind_count; ++kind)
        EXPECT_NE(database->table(static_cast<TableKind>(kind)), nullptr) << kind;

    // A new text takes the current style.
    auto& text = database->append(database->model_space(), std::make_unique<Text>(base::Point3 {}, 2.5, "X"));
    EXPECT_EQ(text.style, &database->current_text_style());
}

TEST(Database, BlockReferencesCountTowardsTheirBlock)
{
    auto database = testing::DrawingBuilder {}.block("A").end_block().block("B").end_block().insert("A", { 0, 0 }).insert("A", { 1, 0 }).build();
    BlockRecord& a = *database->blocks().find("A");
    BlockRecord& b = *database->blocks().find("B");
    EXPECT_EQ(a.reference_count(), 2u);
    auto& first = static_cast<BlockReference&>(**database->model_space().entities().begin());
    // set_block() has to move the count along with the reference: A drops from 2 to 1 and B rises
    // from 0 to 1.
    database->set_block(first, b);
    EXPECT_EQ(&first.block(), &b);
    EXPECT_EQ(a.reference_count(), 1u);
    EXPECT_EQ(b.reference_count(), 1u);
}

// What a DXF loader does: tables, records, blocks and entities with their own handles, then the rest.
TEST(Database, AdoptedObjectsJoinTheirTablesBlocksAndLayers)
{
    auto database = Database::create_empty();
    // Shortens the calls below to plain numbers: the object's own handle, its owner's handle, then
    // the object. Owner 0 is used for the tables, which have no owner here.
    auto adopt = [&](std::uint64_t handle, std::uint64_t owner, std::unique_ptr<Object> object) {
        return database->adopt(Handle { handle }, Handle { owner }, std::move(object));
    };
    // The layer table gets handle 2 and the block table handle 1. Records name these as their
    // owners, so the tables have to come first.
    ASSERT_FALSE(adopt(2, 0, SymbolTable::make(TableKind::Layer)).is_error());
    ASSERT_FALSE(adopt(1, 0, SymbolTable::make(TableKind::BlockRecord)).is_error());
    // A database has one table of each kind, so a second layer table is refused even under a free
    // handle.
    EXPECT_TRUE(adopt(3, 0, SymbolTable::make(TableKind::Layer)).is_error());
    ASSERT_FALSE(adopt(0x10, 2, std::make_unique<LayerRecord>("Walls")).is_error());
    // Names are compared without case, so WALLS clashes with Walls. The message quotes the
    // spelling that was refused.
    EXPECT_EQ(adopt(0x11, 2, std::make_unique<LayerRecord>("WALLS")).error().message(), "LAYER record \"WALLS\" already exists");
    // Owner 1 is the block table, which does not accept a layer record.
    EXPECT_TRUE(adopt(0x12, 1, std::make_unique<LayerRecord>("Roof")).is_error());
    ASSERT_FALSE(adopt(0x1F, 1, std::make_unique<BlockRecord>("*Model_Space")).is_error());
    ASSERT_FALSE(adopt(0x20, 0x1F, std::make_unique<BlockBoundary>(ObjectType::BlockBegin)).is_error());
    // The block already has its begin marker from handle 0x20, and a second one is refused.
    EXPECT_TRUE(adopt(0x21, 0x1F, std::make_unique<BlockBoundary>(ObjectType::BlockBegin)).is_error());

    LayerRecord& walls = *database->layers().find("walls");
    auto line = std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 0 });
    // The handle appears in hexadecimal in the message, so 0x30 is shown as 30.
    EXPECT_EQ(adopt(0x30, 0x1F, std::move(line)).error().message(), "object 30: an entity without a layer");
    auto insert = std::make_unique<OpaqueEntity>("INSERT");
    // The layer has to be set before adoption, since an entity without one is refused, as the line
    // above was.
    database->set_layer(*insert, walls);
    ASSERT_FALSE(adopt(0x40, 0x1F, std::move(insert)).is_error());
    // An attribute hangs below its insert and lands in the insert's block, after it.
    auto attribute = std::make_unique<OpaqueEntity>("ATTRIB");
    database->set_layer(*attribute, walls);
    ASSERT_FALSE(adopt(0x41, 0x40, std::move(attribute)).is_error());
    auto stray = std::make_unique<OpaqueEntity>("LINE");
    database->set_layer(*stray, walls);
    // No object has handle 0x999, so there is no block this entity could land in.
    EXPECT_TRUE(adopt(0x42, 0x999, std::move(stray)).is_error());

    // Has to follow the adoptions: it keeps the model space and begin marker found there, and
    // creates just what is absent, such as the end marker, layer 0 and paper space.
    database->ensure_standard_objects();
    BlockRecord& model = database->model_space();
    EXPECT_EQ(model.handle(), Handle { 0x1F });
    EXPECT_EQ(model.begin_marker()->handle(), Handle { 0x20 });
    ASSERT_NE(model.end_marker(), nullptr);
    // The new end marker must get a handle above the loaded ones, or it could clash with them.
    EXPECT_GT(model.end_marker()->handle(), Handle { 0x42 });
    std::vector<Handle> order;
    for (Entity* entity : model.entities())
        order.push_back(entity->handle());
    EXPECT_EQ(order, (std::vector<Handle> { Handle { 0x40 }, Handle { 0x41 } }));
    // The insert and its attribute count, but the refused stray leaves no trace on the layer.
    EXPECT_EQ(walls.entities().size(), 2u);
    // Walls was adopted without a linetype and received Continuous as its default.
    EXPECT_EQ(walls.linetype(), database->linetypes().find("Continuous"));
    EXPECT_EQ(database->current_layer().name(), "0");
    EXPECT_NE(database->blocks().find("*Paper_Space"), nullptr);

    // Erasing the insert takes its attribute along, so the layer is free again.
    ASSERT_FALSE(database->erase(*database->find(Handle { 0x40 })).is_error());
    EXPECT_EQ(database->find(Handle { 0x41 }), nullptr);
    EXPECT_FALSE(walls.is_used());
}

TEST(Database, TheFirstRootDictionaryIsTheNamedObjectDictionary)
{
    auto database = Database::create_empty();
    // Two dictionaries without an owner are adopted, 0xA and then 0xC. The order decides which
    // becomes the root.
    ASSERT_FALSE(database->adopt(Handle { 0xA }, {}, std::make_unique<Dictionary>()).is_error());
    ASSERT_FALSE(database->adopt(Handle { 0xC }, {}, std::make_unique<Dictionary>()).is_error());
    auto& root = static_cast<Dictionary&>(*database->find(Handle { 0xA }));
    // The entry is filed before object 0xB exists, so a dictionary has to accept a handle that is
    // resolved later.
    ASSERT_FALSE(root.add("ACAD_GROUP", Handle { 0xB }, false).is_error());
    ASSERT_FALSE(database->adopt(Handle { 0xB }, Handle { 0xA }, std::make_unique<Dictionary>()).is_error());
    database->ensure_standard_objects();
    EXPECT_EQ(&database->named_objects(), &root);
    // The dictionary already filed under ACAD_GROUP is used, instead of a second one being
    // created.
    EXPECT_EQ(database->group_dictionary().handle(), Handle { 0xB });
}


// Objects a loader makes in the database's arena live and die with the database, as others do.
TEST(Database, ObjectsMadeInItsArenaAreDestroyedWithIt)
{
    // Reports its own destruction through a reference to a counter outside the arena, so the count
    // can still be read after the database is gone.
    struct Probe final : Object {
        explicit Probe(int& destroyed)
            : Object(ObjectType::OpaqueObject)
            , destroyed(destroyed)
        {
        }
        ~Probe() override { ++destroyed; }
        int& destroyed;
    };
    // Declared before the database so that it outlives it. If an assertion ends the test early,
    // the adopted probe still has a valid counter to write to.
    int destroyed = 0;
    auto database = Database::create_empty();
    ASSERT_FALSE(database->adopt(Handle { 0x10 }, {}, database->make<Probe>(destroyed)).is_error());
    // This probe is never adopted. Releasing its pointer must destroy it at once, while the
    // adopted probe lives on, hence a count of 1.
    database->make<Probe>(destroyed).reset();
    EXPECT_EQ(destroyed, 1);
    // Enough objects for the arena to take several blocks.
    for (std::uint64_t handle = 0x100; handle < 0x100 + 100'000; ++handle)
        ASSERT_FALSE(database->adopt(Handle { handle }, {}, database->make<OpaqueObject>("PLACEHOLDER")).is_error());
    EXPECT_EQ(database->find(Handle { 0x100 + 99'999 })->type(), ObjectType::OpaqueObject);
    database.reset();
    // Destroying the database adds the adopted probe. A count of 3 would mean that the released
    // one had been destroyed twice.
    EXPECT_EQ(destroyed, 2);
}

TEST(DatabaseDeathTest, RefusesAnObjectMadeInAnotherDatabasesArena)
{
    auto database = Database::create_empty();
    auto other = Database::create_empty();
    // The object would die with the other database while this one still held it, so adopt() stops
    // the program. EXPECT_DEATH runs the call in a child process, which keeps the test run going.
    EXPECT_DEATH((void)database->adopt(Handle { 0x10 }, {}, other->make<OpaqueObject>("PLACEHOLDER")), "");
}

}
}
