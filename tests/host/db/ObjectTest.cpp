// Owners of objects, and what erasing does to lookups, iteration and indexes.
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/Xrecord.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

namespace db {
namespace {

// Copies the objects that are not erased into a vector, which can be indexed and compared and does
// not change with later erasures.
std::vector<Entity*> live(LiveRange<Entity> range) { return { range.begin(), range.end() }; }

// Walks the ownership links from both ends of the drawing. Owners are stored as handles, so each
// check compares a handle with that of the expected container.
TEST(Object, EveryObjectKnowsItsOwner)
{
    auto database = testing::DrawingBuilder {}
                        .layer("A")
                        .block("B")
                        .line({ 0, 0 }, { 1, 0 })
                        .end_block()
                        .insert("B", { 5, 5 })
                        .xrecord("settings", "scale", {})
                        .build();
    LayerRecord& layer = *database->layers().find("A");
    BlockRecord& block = *database->blocks().find("B");
    EXPECT_EQ(layer.owner(), database->layers().handle());
    EXPECT_EQ(block.owner(), database->blocks().handle());
    // The markers of a block belong to the block record, just as its entities do.
    EXPECT_EQ(block.begin_marker()->owner(), block.handle());
    EXPECT_EQ((*block.entities().begin())->owner(), block.handle());
    EXPECT_EQ((*database->model_space().entities().begin())->owner(), database->model_space().handle());
    // Tables and the named-object dictionary are the roots of ownership, so their owner is the
    // null handle.
    EXPECT_TRUE(database->layers().owner().is_null());
    EXPECT_TRUE(database->named_objects().owner().is_null());
    EXPECT_EQ(database->group_dictionary().owner(), database->named_objects().handle());

    // The builder put the record in a dictionary of its own below the named objects, so it takes
    // two lookups to reach it.
    auto* folder = database->lookup_as<Dictionary>(database->named_objects(), "settings");
    ASSERT_NE(folder, nullptr);
    auto* record = database->lookup_as<Xrecord>(*folder, "scale");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->owner(), folder->handle());
}

TEST(Object, ErasedObjectsAreSkippedAndCannotBeOpened)
{
    auto database = testing::DrawingBuilder {}
                        .layer("A")
                        .group("G")
                        .line({ 0, 0 }, { 1, 0 })
                        .line({ 1, 0 }, { 2, 0 })
                        .line({ 2, 0 }, { 3, 0 })
                        .end_group()
                        .build();
    // Taken while all three lines are live, so the pointer to the middle one is still at hand
    // after it is erased.
    std::vector<Entity*> lines = live(database->model_space().entities());
    ASSERT_EQ(lines.size(), 3u);
    Handle const middle = lines[1]->handle();
    ASSERT_FALSE(database->erase(*lines[1]).is_error());

    EXPECT_EQ(database->find(middle), nullptr);
    // The erased object is the same one in memory, hidden from the plain lookup only.
    EXPECT_EQ(database->find_including_erased(middle), lines[1]);
    auto opened = database->open(middle);
    ASSERT_TRUE(opened.is_error());
    EXPECT_EQ(opened.error().message(), "object " + middle.to_hex() + " was erased");
    // A handle that no object has gets a different message from one whose object was erased, so a
    // caller can tell the two apart.
    EXPECT_EQ(database->open(Handle { 0xFFFFFF }).error().message(), "no object has handle FFFFFF");

    std::vector<Entity*> const remaining { lines[0], lines[2] };
    EXPECT_EQ(live(database->model_space().entities()), remaining);
    // The block keeps the erased line in its full list and skips it only when iterating over live
    // entities, so this count stays at three.
    EXPECT_EQ(database->model_space().all_entities().size(), 3u);
    EXPECT_EQ(live(database->lookup_as<Group>(database->group_dictionary(), "G")->members()), remaining);
    // The layer's list, unlike the block's, drops the erased line altogether.
    EXPECT_EQ(database->layers().find("A")->entities().size(), 2u);

    auto again = database->erase(*lines[1]);
    ASSERT_TRUE(again.is_error());
    EXPECT_NE(again.error().message().find("erased already"), std::string::npos);
}

TEST(Object, ErasingTakesOwnedObjectsAndFreesNames)
{
    auto database = testing::DrawingBuilder {}
                        .layer("A")
                        .block("B")
                        .line({ 0, 0 }, { 1, 0 })
                        .end_block()
                        .xrecord("settings", "scale", {})
                        .build();
    Dictionary& root = database->named_objects();
    auto* folder = database->lookup_as<Dictionary>(root, "settings");
    // The pointer is fetched before the erase, because afterwards the folder can no longer be
    // reached by name.
    Object* record = database->lookup(*folder, "scale");

    // Only the folder is named here. The record it owns must go with it, and its entry must leave
    // the parent dictionary.
    ASSERT_FALSE(database->erase(*folder).is_error());
    EXPECT_TRUE(record->is_erased());
    EXPECT_FALSE(root.find("settings").has_value());

    // A block goes with its entities, so the layer they were on is unused and the name free again.
    BlockRecord& block = *database->blocks().find("B");
    ASSERT_FALSE(database->erase(block).is_error());
    // Uses the full list, since the live range would skip the erased line and be empty.
    EXPECT_TRUE((*block.all_entities().begin())->is_erased());
    EXPECT_TRUE(block.end_marker()->is_erased());
    EXPECT_FALSE(database->layers().find("A")->is_used());
    // The lookup ignores case, so a null result means the name is free in any spelling. Adding a
    // new B next confirms it.
    EXPECT_EQ(database->blocks().find("b"), nullptr);
    EXPECT_FALSE(database->add_record(database->blocks(), std::make_unique<BlockRecord>("B")).is_error());
}

TEST(Object, ErasingRefusesWhatTheDrawingNeeds)
{
    auto database = testing::DrawingBuilder {}.layer("Defpoints").block("B").end_block().insert("B", { 0, 0 }).build();
    // A style of its own, not Standard, so that being current is the only reason to refuse it.
    auto* narrow = database->add_record(database->text_styles(), std::make_unique<TextStyleRecord>("Narrow")).value();
    database->set_current_text_style(*narrow);
    struct Case {
        char const* what;
        Object* object;
    };
    // One object for each rule that forbids erasing. The names in another case show that the
    // protection does not hang on spelling, and block B is refused because the drawing holds a
    // reference to it.
    for (auto const& [what, object] : std::initializer_list<Case> {
             { "a table", &database->layers() },
             { "the named-object dictionary", &database->named_objects() },
             { "ACAD_GROUP", &database->group_dictionary() },
             { "model space", &database->model_space() },
             { "a referenced block", database->blocks().find("B") },
             { "a block marker", database->blocks().find("B")->begin_marker() },
             { "Continuous", database->linetypes().find("CONTINUOUS") },
             { "ByLayer", database->linetypes().find("ByLayer") },
             { "the Standard text style", database->text_styles().find("STANDARD") },
             { "the current text style", narrow },
         })
        EXPECT_TRUE(database->erase(*object).is_error()) << what;

    // The cast holds because the insert is the only entity the builder put in model space.
    BlockReference& reference = static_cast<BlockReference&>(**database->model_space().entities().begin());
    ASSERT_FALSE(database->erase(reference).is_error());
    // Erasing the reference lowers the block's count to zero, which lifts the refusal seen in the
    // table above.
    EXPECT_EQ(database->blocks().find("B")->reference_count(), 0u);
    EXPECT_FALSE(database->erase(*database->blocks().find("B")).is_error());
}

}
}
