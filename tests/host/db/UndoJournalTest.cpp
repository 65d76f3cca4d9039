// Undo and redo in the database: a step taken back leaves the drawing as it was before the step,
// handles, indexes and header included, and brought back as it was after; the history's bounds.
#include "host/db/BlockReference.h"
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "host/db/Xrecord.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace db {
namespace {

using testing::DrawingBuilder;

// What a save and the lookups would see: every live object by handle with what identifies it,
// each layer's entities, each block's entities in order, dictionary entries in order, the group
// members, the handle seed and the current layer and UCS.
std::string observed(Database const& database)
{
    std::ostringstream seen;
    // Starts at 1 because 0 is the null handle, and ends below the seed, which stays above every
    // handle in use. Going by handle gives the same order each time and puts every lookup to the
    // test as well.
    for (std::uint64_t value = 1; value < database.handle_seed().value; ++value) {
        Object const* object = database.find(Handle { value });
        if (!object)
            continue;
        seen << Handle { value }.to_hex() << ' ' << static_cast<int>(object->type());
        // These checks are not alternatives. A layer is also a symbol record, so it writes its
        // name and flags here and its own details below.
        if (auto const* record = dynamic_cast<SymbolRecord const*>(object))
            seen << " \"" << record->name() << "\" flags " << record->flags();
        if (auto const* layer = dynamic_cast<LayerRecord const*>(object)) {
            std::vector<std::uint64_t> on_layer;
            for (Entity const* entity : layer->entities())
                on_layer.push_back(entity->handle().value);
            // Sorted because the order in a layer's list carries no meaning and may differ after
            // an undo.
            std::sort(on_layer.begin(), on_layer.end());
            seen << " on " << layer->is_on() << " colour " << layer->colour() << " entities";
            for (auto handle : on_layer)
                seen << ' ' << handle;
        }
        if (auto const* block = dynamic_cast<BlockRecord const*>(object)) {
            seen << " references " << block->reference_count() << " holds";
            // Left unsorted, unlike the layer's list, because the order of entities in a block is
            // part of the drawing and must come back exactly.
            for (Entity const* entity : block->entities())
                seen << ' ' << entity->handle().to_hex();
        }
        if (auto const* line = dynamic_cast<Line const*>(object))
            seen << " layer " << line->layer()->name() << " from " << line->start.x << ',' << line->start.y << " colour " << line->colour();
        if (auto const* dictionary = dynamic_cast<Dictionary const*>(object))
            for (DictionaryEntry const& entry : dictionary->entries())
                seen << ' ' << entry.name << '=' << entry.value.to_hex();
        if (auto const* group = dynamic_cast<Group const*>(object))
            for (Entity const* member : group->members())
                seen << " member " << member->handle().to_hex();
        if (auto const* xrecord = dynamic_cast<Xrecord const*>(object))
            seen << " values " << xrecord->values.size();
        seen << '\n';
    }
    // Goes over erased records too and notes whether each name leads back to that very record. A
    // name index that undo left stale would change a 1 or a 0 here.
    for (auto const* record : database.layers().all_records())
        seen << "find " << record->name() << ' ' << (database.layers().find(record->name()) == record) << '\n';
    seen << "seed " << database.handle_seed().to_hex() << " layer " << database.current_layer().name() << " ucs "
         << database.header().ucs.name << " luprec " << database.header().linear_precision << '\n';
    return seen.str();
}

LayerRecord& must_layer(Database& database, std::string_view name)
{
    auto* layer = database.layers().find(name);
    VERIFY(layer);
    return *layer;
}

// Takes the first entity ever put in model space, even if it has been erased. The cast holds for
// the sample drawing, whose first entity there is a line.
Line& first_line(Database& database) { return static_cast<Line&>(*database.model_space().all_entities().front()); }

// Everything is drawn after layer B is chosen, so A starts empty and B holds the line in the
// block, the two grouped lines and the reference. Model space lists the two lines first and the
// reference last, and the cases below rely on that order.
std::unique_ptr<Database> sample_drawing()
{
    return DrawingBuilder {}
        .layer("A")
        .layer("B", 3)
        .block("BLK")
        .line({ 0, 0 }, { 1, 1 })
        .end_block()
        .group("G")
        .line({ 0, 0 }, { 10, 0 })
        .line({ 0, 5 }, { 10, 5 })
        .end_group()
        .insert("BLK", { 20, 20 })
        .xrecord("RECORDS", "R", { TypedValue::integer(70, 1).value() })
        .build();
}

// Runs every case on a drawing of its own and compares the full description before the step, after
// it, after undo, after redo and after a second undo.
TEST(UndoJournal, EachKindOfChangeIsTakenBackAndBroughtBackExactly)
{
    struct Case {
        char const* what;
        std::function<void(Database&)> change;
    };
    Case const cases[] = {
        { "append", [](Database& d) { d.append(d.model_space(), std::make_unique<Line>(base::Point3 { 1, 2 }, base::Point3 { 3, 4 })); } },
        { "erase an entity", [](Database& d) { ASSERT_FALSE(d.erase(first_line(d)).is_error()); } },
        { "erase a layer's entities", [](Database& d) { d.erase_entities_on(must_layer(d, "B")); } },
        { "erase a record with its dictionary entry", [](Database& d) {
             // The dictionary owns the record R, so one erase takes out two objects and an entry
             // of the root dictionary, and undo has to restore all three.
             auto* records = d.lookup_as<Dictionary>(d.named_objects(), "RECORDS");
             ASSERT_FALSE(d.erase(*records).is_error());
         } },
        { "erase a block", [](Database& d) {
             // The last entity is the reference to BLK. It has to go first, because a block that
             // is still referenced cannot be erased.
             ASSERT_FALSE(d.erase(*d.model_space().all_entities().back()).is_error());
             ASSERT_FALSE(d.erase(*d.blocks().find("BLK")).is_error());
         } },
        { "move to a new layer", [](Database& d) {
             // The layer is created, filled and made current within one step. Undo must therefore
             // put the entities back on B and restore the current layer as well as take the new
             // record out.
             auto* layer = d.add_record(d.layers(), std::make_unique<LayerRecord>("NEW")).release_value();
             d.move_entities(must_layer(d, "B"), *layer);
             ASSERT_FALSE(d.set_current_layer(*layer).is_error());
         } },
        { "move, change in place, move again and erase", [](Database& d) {
             Line& line = first_line(d);
             d.set_layer(line, must_layer(d, "B"));
             // The start point is written directly, which the database cannot notice, so the
             // line's state has to be kept before the write.
             d.keep_for_undo(line);
             line.start = { 7, 7, 0 };
             d.set_layer(line, must_layer(d, "A"));
             Line& other = static_cast<Line&>(*d.model_space().all_entities()[1]);
             d.set_layer(other, must_layer(d, "B"));
             ASSERT_FALSE(d.erase(other).is_error());
         } },
        { "rename and freeze", [](Database& d) {
             ASSERT_FALSE(d.rename(must_layer(d, "B"), "C").is_error());
             // Finds the layer by the name given just above, so the index must already be right in
             // the middle of a step.
             ASSERT_FALSE(d.set_frozen(must_layer(d, "C"), true).is_error());
         } },
        { "change in place", [](Database& d) {
             Line& line = first_line(d);
             // One call covers both direct changes that follow, the start point and the colour.
             d.keep_for_undo(line);
             line.start = { 7, 7, 0 };
             ASSERT_FALSE(line.set_colour(1).is_error());
             d.keep_for_undo(must_layer(d, "A"));
             must_layer(d, "A").set_on(false);
             // The header is changed without any call to keep it, so a step has to take care of
             // the header by itself.
             d.header().linear_precision = 2;
         } },
        { "a new group of new lines", [](Database& d) {
             // The group is made within the step, so it is filled without being kept first. Undo
             // removes the group and its hundred lines together.
             Group* group = d.add_group("NEW").release_value();
             for (int i = 0; i < 100; ++i)
                 group->append(d.append(d.model_space(), std::make_unique<Line>(base::Point3 { double(i), 0 }, base::Point3 { double(i), 1 })));
         } },
        { "adds between other changes", [](Database& d) {
             // Mixes additions with changes to older objects, so undo cannot treat the new lines
             // as one unbroken run.
             d.append(d.model_space(), std::make_unique<Line>(base::Point3 { 1, 0 }, base::Point3 { 2, 0 }));
             Line& line = first_line(d);
             d.keep_for_undo(line);
             line.start = { 9, 9, 0 };
             Line& added = d.append(d.model_space(), std::make_unique<Line>(base::Point3 { 3, 0 }, base::Point3 { 4, 0 }));
             d.append(d.model_space(), std::make_unique<Line>(base::Point3 { 5, 0 }, base::Point3 { 6, 0 }));
             d.set_layer(added, must_layer(d, "B"));
             // This line is added, moved and erased in the same step. Undo must take it out
             // completely, and redo must bring it back as erased.
             ASSERT_FALSE(d.erase(added).is_error());
             d.append(d.model_space(), std::make_unique<Line>(base::Point3 { 7, 0 }, base::Point3 { 8, 0 }));
         } },
        { "new members of a group", [](Database& d) {
             Group& group = *d.lookup_as<Group>(d.group_dictionary(), "G");
             // This group existed before the step, so its member list has to be kept before a
             // member is added.
             d.keep_for_undo(group);
             group.append(d.append(d.model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 1 })));
         } },
    };
    for (auto const& test : cases) {
        auto database = sample_drawing();
        std::string const before = observed(*database);
        database->begin_undo_step(test.what);
        test.change(*database);
        // The argument is the number of steps the history may hold, here far more than the one
        // step made.
        database->end_undo_step(10);
        std::string const after = observed(*database);
        // If the description did not change, the comparisons below would pass without proving
        // anything.
        ASSERT_NE(before, after) << test.what;

        EXPECT_EQ(database->undo(), test.what);
        EXPECT_EQ(observed(*database), before) << test.what;
        EXPECT_EQ(database->redo(), test.what);
        EXPECT_EQ(observed(*database), after) << test.what;
        // A second undo shows that redo leaves the step ready to be taken back again.
        EXPECT_TRUE(database->undo());
        EXPECT_EQ(observed(*database), before) << test.what;
    }
}

// Undo differs from erasing here: an erased object's handle is never given out again, while an
// undone addition leaves no trace and its handle returns to the seed.
TEST(UndoJournal, AStepTakenBackGivesItsHandlesToTheNextObjects)
{
    auto database = sample_drawing();
    database->begin_undo_step("LINE");
    // Keeps the handle by value, since the undo below takes the line itself out of the database.
    Handle const first = database->append(database->model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 0 })).handle();
    database->end_undo_step(10);
    ASSERT_TRUE(database->undo());
    EXPECT_EQ(database->find(first), nullptr);
    EXPECT_EQ(database->handle_seed(), first);

    // A new step drops the one taken back: redo has nothing, and the handle goes to the new line.
    database->begin_undo_step("CIRCLE");
    auto& again = database->append(database->model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 2, 0 }));
    database->end_undo_step(10);
    EXPECT_EQ(again.handle(), first);
    EXPECT_EQ(database->find(first), &again);
    // Bringing the old line back now would put two objects under one handle.
    EXPECT_FALSE(database->redo());
}

TEST(UndoJournal, StepsNestNothingIsNotAStepAndTheOldestGoBeyondTheLimit)
{
    auto database = sample_drawing();
    // Nothing changes between these two calls, so no step is recorded and there is nothing to
    // undo.
    database->begin_undo_step("LIST");
    database->end_undo_step(2);
    EXPECT_FALSE(database->undo());

    for (char const* name : { "ONE", "TWO", "THREE" }) {
        database->begin_undo_step(name);
        // The inner step is part of the outer one. The line is appended inside it, yet undo later
        // answers with the outer name and never with SENT.
        database->begin_undo_step("SENT");
        database->append(database->model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 0 }));
        database->end_undo_step(2);
        // Only this outer end completes the step. With a limit of 2, ending THREE pushes ONE out
        // of the history.
        database->end_undo_step(2);
    }
    EXPECT_EQ(database->undo(), "THREE");
    EXPECT_EQ(database->undo(), "TWO");
    // ONE is gone, so the third undo finds nothing.
    EXPECT_FALSE(database->undo());
    // Redo starts with the step undone last, which is TWO and not THREE.
    EXPECT_EQ(database->redo(), "TWO");

    // A change outside any step cannot be told apart from the steps' own: the history goes.
    database->append(database->model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 0 }));
    // TWO had just been redone and could have been undone but for the append outside any step.
    EXPECT_FALSE(database->undo());
}

TEST(UndoJournal, EachStepKeepsTheStateItFoundOfAnObjectChangedInSeveral)
{
    auto database = sample_drawing();
    // Holds the state before the first step and then the state after each one, four in all.
    std::vector<std::string> seen { observed(*database) };
    for (double x : { 1.0, 2.0, 3.0 }) {
        database->begin_undo_step("MOVE");
        Line& line = first_line(*database);
        database->keep_for_undo(line);
        // Keeping the same object twice in one step must do no harm: undo still returns the state
        // the step found.
        database->keep_for_undo(line);
        line.start.x = x;
        database->end_undo_step(10);
        seen.push_back(observed(*database));
    }
    // Skips the newest entry, which is the state the drawing is in already. The three undos must
    // then give the states for x 2, x 1 and the untouched drawing.
    for (auto expected = seen.rbegin() + 1; expected != seen.rend(); ++expected) {
        EXPECT_TRUE(database->undo());
        EXPECT_EQ(observed(*database), *expected);
    }
}

TEST(UndoJournal, HandlesTakenOutInAnyOrderLeaveTheOthersFound)
{
    // Many handles in a small table make long probe runs, which removal must keep unbroken.
    auto database = Database::create_new();
    std::vector<Line*> lines;
    // A single step holds all the lines, so one undo takes 3000 handles out of the table and one
    // redo puts them back.
    database->begin_undo_step("MANY");
    for (int i = 0; i < 3000; ++i)
        lines.push_back(&database->append(database->model_space(), std::make_unique<Line>(base::Point3 { double(i), 0 }, base::Point3 { double(i), 1 })));
    database->end_undo_step(10);
    // Repeats the cycle, because each round works on a table that the earlier removals and
    // insertions have left behind.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(database->undo());
        for (Line const* line : lines)
            ASSERT_EQ(database->find_including_erased(line->handle()), nullptr);
        ASSERT_TRUE(database->redo());
        for (Line* line : lines)
            ASSERT_EQ(database->find(line->handle()), line);
    }

    // A later step's objects taken out leave every object of an earlier one found.
    database->begin_undo_step("MORE");
    for (int i = 0; i < 3000; ++i)
        database->append(database->model_space(), std::make_unique<Line>(base::Point3 { double(i), 0 }, base::Point3 { double(i), 2 }));
    database->end_undo_step(10);
    ASSERT_TRUE(database->undo());
    for (Line* line : lines)
        ASSERT_EQ(database->find(line->handle()), line);
    // The full list would include erased entities, so an equal size shows that the undone lines
    // are out of the block altogether.
    EXPECT_EQ(database->model_space().all_entities().size(), lines.size());
}

}
}
