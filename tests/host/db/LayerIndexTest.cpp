// The index of entities per layer: moves, erasing, use inside block definitions, and layer rules.
#include "host/db/Database.h"
#include "host/db/Line.h"
#include "tests/host/db/DrawingBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace db {
namespace {

// Gathers the layer's entities as a set, so tests compare membership only. Taking an entity out
// may move another into its slot, and the order in the list then means nothing.
std::set<Entity*> on_layer(LayerRecord const& layer) { return { layer.entities().begin(), layer.entities().end() }; }

TEST(LayerIndex, FollowsMovesAndErasesInAnyOrder)
{
    testing::DrawingBuilder builder;
    builder.layer("A");
    for (int i = 0; i < 10; ++i)
        builder.line({ double(i), 0 }, { double(i), 1 });
    // B joins after the ten lines are drawn, so all of them start on A and B starts empty.
    auto database = builder.layer("B").build();
    LayerRecord& a = *database->layers().find("A");
    LayerRecord& b = *database->layers().find("B");
    // A copy of the pointers, since the layer's own list changes with every move below. Indexes
    // into this copy go on naming the same lines throughout the test.
    std::vector<Entity*> lines(a.entities().begin(), a.entities().end());
    std::set<Entity*> expected_a(lines.begin(), lines.end()), expected_b;

    // Moves and erasures from the front, middle and back, so the swapped-in entity's slot is exercised.
    for (std::size_t index : { 0u, 5u, 9u, 3u }) {
        database->set_layer(*lines[index], b);
        expected_a.erase(lines[index]);
        expected_b.insert(lines[index]);
    }
    for (std::size_t index : { 1u, 0u, 8u }) {
        ASSERT_FALSE(database->erase(*lines[index]).is_error());
        expected_a.erase(lines[index]);
        expected_b.erase(lines[index]);
    }
    database->set_layer(*lines[5], a);
    expected_b.erase(lines[5]);
    expected_a.insert(lines[5]);

    EXPECT_EQ(on_layer(a), expected_a);
    EXPECT_EQ(on_layer(b), expected_b);
    // The index and the entity's own layer pointer are two records of one fact, so both sides are
    // checked.
    for (Entity* entity : a.entities())
        EXPECT_EQ(entity->layer(), &a);
    for (Entity* entity : b.entities())
        EXPECT_EQ(entity->layer(), &b);
}

// A layer's entities are handled wherever they lie: the line in model space and the circle inside
// block B both start on A, and the text is on C.
TEST(LayerIndex, MovesAndErasesAllEntitiesOfALayer)
{
    auto database = testing::DrawingBuilder {}
                        .layer("A")
                        .line({ 0, 0 }, { 1, 0 })
                        .block("B")
                        .circle({ 0, 0 }, 1)
                        .end_block()
                        .layer("C")
                        .text({ 0, 0 }, 1, "x")
                        .build();
    LayerRecord& a = *database->layers().find("A");
    LayerRecord& c = *database->layers().find("C");
    // Taken before the move, so it can serve afterwards both as the expected content of C and as
    // the list of what must be erased.
    std::set<Entity*> all = on_layer(a);
    all.merge(on_layer(c));

    database->move_entities(a, c);
    EXPECT_FALSE(a.is_used());
    EXPECT_EQ(on_layer(c), all);

    // The count covers the line, the circle in the block and the text.
    EXPECT_EQ(database->erase_entities_on(c), 3u);
    EXPECT_FALSE(c.is_used());
    // Erased entities are only marked and stay in memory, so these pointers can still be read.
    for (Entity* entity : all)
        EXPECT_TRUE(entity->is_erased());
    EXPECT_TRUE(database->model_space().entities().empty());
    // A layer can be erased once nothing lies on it, which the bulk erase has just brought about.
    EXPECT_FALSE(database->erase(c).is_error());
}

// Without removals both lists keep the order of appending, however often they have to grow. Each
// line starts at an x equal to its position, so a lost or swapped element shows up by its number.
TEST(LayerIndex, ListsOfManyEntitiesKeepThemInOrderAsTheyGrow)
{
    testing::DrawingBuilder builder;
    builder.layer("A");
    for (int i = 0; i < 5000; ++i)
        builder.line({ double(i), 0 }, { double(i), 1 });
    auto database = builder.build();
    std::span<Entity* const> const in_space = database->model_space().all_entities();
    std::span<Entity* const> const on_a = database->layers().find("A")->entities();
    ASSERT_EQ(in_space.size(), 5000u);
    ASSERT_TRUE(std::ranges::equal(in_space, on_a));
    for (std::size_t i = 0; i < in_space.size(); ++i)
        ASSERT_EQ(static_cast<Line const*>(in_space[i])->start.x, double(i)) << i;
}

TEST(LayerIndex, CountsEntitiesInsideBlockDefinitions)
{
    // The block is never inserted, yet its line is enough to keep the layer in use.
    auto database = testing::DrawingBuilder {}.layer("Hidden").block("B").line({ 0, 0 }, { 1, 0 }).end_block().build();
    LayerRecord& hidden = *database->layers().find("Hidden");
    EXPECT_TRUE(hidden.is_used());
    auto refused = database->erase(hidden);
    ASSERT_TRUE(refused.is_error());
    EXPECT_EQ(refused.error().message(), "\"Hidden\" cannot be erased: it is used by 1 entity");
}

TEST(LayerIndex, NewEntitiesTakeTheCurrentLayer)
{
    auto database = testing::DrawingBuilder {}.layer("A").build();
    LayerRecord& a = *database->layers().find("A");
    ASSERT_FALSE(database->set_current_layer(a).is_error());
    // The line is made without a layer, and appending gives it the current one and enters it in
    // that layer's list.
    auto& line = database->append(database->model_space(), std::make_unique<Line>(base::Point3 {}, base::Point3 { 1, 0 }));
    EXPECT_EQ(line.layer(), &a);
    EXPECT_EQ(on_layer(a), std::set<Entity*> { &line });
}

TEST(LayerIndex, LayerRulesForErasingFreezingAndMakingCurrent)
{
    auto database = testing::DrawingBuilder {}.layer("Defpoints").layer("Xref|Walls").layer("Free").layer("Current").build();
    database->layers().find("Xref|Walls")->set_flags(record_flag_xref_dependent | record_flag_xref_resolved);
    LayerRecord& current = *database->layers().find("Current");
    ASSERT_FALSE(database->set_current_layer(current).is_error());

    // All four layers are empty, so each refusal comes from a rule about the layer itself: layer
    // 0, Defpoints in whatever case, a layer flagged as dependent on an external reference, and
    // the current layer.
    for (char const* name : { "0", "DEFPOINTS", "Xref|Walls", "Current" })
        EXPECT_TRUE(database->erase(*database->layers().find(name)).is_error()) << name;
    EXPECT_FALSE(database->erase(*database->layers().find("Free")).is_error());
    EXPECT_EQ(database->layers().find("Free"), nullptr);

    // The current layer cannot be frozen, and below a frozen layer cannot be made current. The two
    // refusals together keep the current layer from ever being frozen by either route.
    EXPECT_TRUE(database->set_frozen(current, true).is_error());
    LayerRecord& zero = *database->layers().find("0");
    // Layer 0 may be frozen here because another layer was made current above.
    ASSERT_FALSE(database->set_frozen(zero, true).is_error());
    EXPECT_TRUE(zero.is_frozen());
    EXPECT_TRUE(database->set_current_layer(zero).is_error());
    // The refused call must leave the current layer as it was.
    EXPECT_EQ(&database->current_layer(), &current);
    // The bits the database gives no meaning to survive a freeze.
    ASSERT_FALSE(database->set_frozen(*database->layers().find("Xref|Walls"), true).is_error());
    EXPECT_EQ(database->layers().find("Xref|Walls")->flags(), record_flag_xref_dependent | record_flag_xref_resolved | layer_flag_frozen);
}

}
}
