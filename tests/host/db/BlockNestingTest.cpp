// Walks through deeply nested blocks: the nesting check, extents cut at the limit, block import whole.
#include "DrawingBuilder.h"
#include "NestedBlocks.h"

#include "host/db/BlockImport.h"
#include "host/db/BlockNesting.h"
#include "host/db/BlockReference.h"
#include "host/db/Extents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using db::testing::nested_block_name;
using db::testing::nested_blocks;

namespace {

// Far deeper than any stack takes by recursion, even under AddressSanitizer.
constexpr int deep_chain = 50000;

// The expected box is flat and starts at the origin because each level of a nested_blocks chain
// adds one unit along X and nothing along Y: 3 levels give {0,0} to {3,0}.
db::Box2 along_x(double length) { return { { 0, 0 }, { length, 0 } }; }

}

TEST(BlockNesting, DrawingsThatReachPastTheLimitAreFound)
{
    struct Case {
        int levels;
        bool past_limit;
    };
    // The second and third rows pin the boundary: a chain of exactly block_nesting_limit levels
    // still passes, and one more level is the first to fail.
    Case const cases[] = {
        { 1, false },
        { db::block_nesting_limit, false },
        { db::block_nesting_limit + 1, true },
        { deep_chain, true },
    };
    for (auto const& c : cases)
        EXPECT_EQ(db::nests_past_limit(*nested_blocks(c.levels)), c.past_limit) << c.levels << " levels";

    // Depth is counted through references, so a definition by itself adds none.
    db::testing::DrawingBuilder flat;
    flat.block("Door").line({ 0, 0 }, { 1, 0 }).end_block().line({ 0, 0 }, { 5, 5 });
    EXPECT_FALSE(db::nests_past_limit(flat.database())) << "a block that is never inserted";

    db::testing::DrawingBuilder loop;
    // Loop has to exist before Outer can insert it, because the builder looks blocks up by name.
    // It starts empty and gets its closing reference below.
    loop.block("Loop").end_block();
    loop.block("Outer").insert("Loop", { 0, 0 }).end_block().insert("Outer", { 0, 0 });
    auto& loop_block = *loop.database().blocks().find("Loop");
    // This goes straight to the database because block() adds a new record and so cannot reopen
    // Loop. Loop now holds Outer and Outer holds Loop.
    loop.database().append(loop_block, std::make_unique<db::BlockReference>(*loop.database().blocks().find("Outer"), base::Point3()));
    // A loop never reaches a deepest level, so it has to be reported as past the limit instead of
    // being followed forever.
    EXPECT_TRUE(db::nests_past_limit(loop.database())) << "a loop through two blocks";
}

TEST(BlockNesting, ExtentsLeaveOutTheLevelsPastTheLimit)
{
    // Up to the limit the box grows with each level. At limit + 1 and at deep_chain it stays as
    // long as at the limit, since deeper lines are dropped.
    for (int levels : { db::block_nesting_limit - 1, db::block_nesting_limit, db::block_nesting_limit + 1, deep_chain })
        EXPECT_EQ(db::zoom_extents(*nested_blocks(levels)), along_x(std::min(levels, db::block_nesting_limit))) << levels << " levels";
}

TEST(BlockNesting, ABlockCutShortAtOneDepthIsMeasuredAgainWhereMoreLevelsAreLeft)
{
    auto const drawing = nested_blocks(deep_chain);
    // One calculator serves all the calls below on purpose. A box it worked out for a block near
    // the limit must not be handed back when the same block is measured from higher up.
    db::ExtentsCalculator calculator;
    auto const& model_space = drawing->model_space();
    EXPECT_EQ(calculator.entity_extents(**model_space.entities().begin()), along_x(db::block_nesting_limit));
    // Block N20 was first measured 19 levels down, with only 12 levels of references left below it.
    EXPECT_EQ(calculator.block_extents(*drawing->blocks().find(nested_block_name(20))), along_x(db::block_nesting_limit));
    // Blocks deep_chain - 9 to deep_chain are 10 levels, 49991 to 50000, so nothing is cut and the
    // box is 10 long.
    EXPECT_EQ(calculator.block_extents(*drawing->blocks().find(nested_block_name(deep_chain - 9))), along_x(10))
        << "a block whose levels all fit";
    // The first question is asked again, to show that measuring blocks from other starting depths
    // has not changed its answer.
    EXPECT_EQ(calculator.entity_extents(**model_space.entities().begin()), along_x(db::block_nesting_limit));
}

TEST(BlockNesting, ImportCopiesEveryLevelOfADeepChainInOrder)
{
    auto const source = nested_blocks(deep_chain);
    auto const target = db::Database::create_new();
    auto imported = db::import_as_block(*target, *source, "Site");
    ASSERT_FALSE(imported.is_error()) << imported.error().message();

    // Copies the block's entities into a vector so that they can be counted and indexed.
    auto const entities_of = [&](db::BlockRecord const& block) { return std::vector<db::Entity*>(block.entities().begin(), block.entities().end()); };
    auto const site = entities_of(*imported.value());
    ASSERT_EQ(site.size(), 1u);
    // Site takes the place of the source's model space, so it holds the one reference to N1.
    // Comparing addresses proves that the copy refers to the target's N1 and not to the source's.
    EXPECT_EQ(&static_cast<db::BlockReference const*>(site[0])->block(), target->blocks().find(nested_block_name(1)));
    // A sample from both ends and the middle. It stops at deep_chain - 1 because the last block
    // holds no reference and has no level + 1 to look up.
    for (int level : { 1, 2, deep_chain / 2, deep_chain - 1 }) {
        db::BlockRecord const* block = target->blocks().find(nested_block_name(level));
        ASSERT_NE(block, nullptr) << "level " << level;
        auto const entities = entities_of(*block);
        ASSERT_EQ(entities.size(), 2u) << "level " << level;
        EXPECT_EQ(entities[0]->type(), db::ObjectType::Line) << "level " << level;
        // The type is asserted, not just expected, because the cast on the next line relies on it.
        ASSERT_EQ(entities[1]->type(), db::ObjectType::BlockReference) << "level " << level;
        EXPECT_EQ(&static_cast<db::BlockReference const*>(entities[1])->block(), target->blocks().find(nested_block_name(level + 1)));
    }
    db::BlockRecord const* last = target->blocks().find(nested_block_name(deep_chain));
    ASSERT_NE(last, nullptr);
    // The deepest block has its line and no reference, so it holds one entity where the others
    // hold two.
    EXPECT_EQ(entities_of(*last).size(), 1u);
}

TEST(BlockNesting, AReferenceThatWouldShowItsOwnBlockIsFound)
{
    // Door is plain; Self holds itself; Ring1 -> Ring2 -> Ring1; Holder holds the ring from outside.
    db::testing::DrawingBuilder drawing;
    drawing.block("Door").line({ 0, 0 }, { 1, 0 }).end_block();
    // Self and Ring1 are created empty because insert() needs its block to exist already. The
    // references that close their loops are appended further down.
    drawing.block("Self").end_block();
    drawing.block("Ring1").end_block();
    drawing.block("Ring2").insert("Ring1", { 0, 0 }).end_block();
    drawing.block("Holder").insert("Ring2", { 0, 0 }).insert("Door", { 0, 0 }).end_block();
    db::Database& database = drawing.database();
    // Dereferences the lookup result directly, so it may be used just with names built above.
    auto const block = [&](char const* name) -> db::BlockRecord& { return *database.blocks().find(name); };
    database.append(block("Self"), std::make_unique<db::BlockReference>(block("Self"), base::Point3()));
    database.append(block("Ring1"), std::make_unique<db::BlockReference>(block("Ring2"), base::Point3()));

    struct Case {
        char const* referenced;
        char const* owner;
        bool loops;
    };
    // A null owner stands for model space. Door in Door loops although Door is plain, because the
    // new reference would make it hold itself. Holder loops under any owner listed, because the
    // ring below it already does, even though Holder is not part of that ring.
    Case const cases[] = {
        { "Door", nullptr, false },
        { "Door", "Holder", false },
        { "Door", "Door", true },
        { "Self", nullptr, true },
        { "Ring1", nullptr, true },
        { "Holder", nullptr, true },
        { "Holder", "Door", true },
    };
    for (auto const& c : cases) {
        db::BlockRecord const& owner = c.owner ? block(c.owner) : database.model_space();
        EXPECT_EQ(db::reference_would_loop(block(c.referenced), owner), c.loops) << c.referenced << " in " << (c.owner ? c.owner : "model space");
    }

    auto const deep = nested_blocks(deep_chain);
    EXPECT_FALSE(db::reference_would_loop(*deep->blocks().find(nested_block_name(1)), deep->model_space())) << "a deep chain without a loop";
    // N1 inside the last block would close a loop through all 50000 levels, so the search has to
    // reach the very end of the chain to find it.
    EXPECT_TRUE(db::reference_would_loop(*deep->blocks().find(nested_block_name(1)), *deep->blocks().find(nested_block_name(deep_chain))))
        << "the deepest block taking the first";
}
