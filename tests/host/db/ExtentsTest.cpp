// Extents of entities by type, of block references, and of what a drawing shows.
#include "DrawingBuilder.h"

#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Extents.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using db::testing::DrawingBuilder;

namespace {

// Measures bounding boxes at three levels: single entities, blocks with their references, and the
// whole drawing as zoom_extents() sees it. ExtentsCalculator does the first two, while
// zoom_extents() also leaves out hidden layers and falls back to the drawing limits when nothing
// is shown. Boxes are compared side by side within this tolerance, because arcs and rotations go
// through sines and cosines and rarely come out exact.
constexpr double tolerance = 1e-9;

void expect_box(db::Box2 const& box, db::Box2 const& expected, char const* what)
{
    EXPECT_NEAR(box.min.x, expected.min.x, tolerance) << what;
    EXPECT_NEAR(box.min.y, expected.min.y, tolerance) << what;
    EXPECT_NEAR(box.max.x, expected.max.x, tolerance) << what;
    EXPECT_NEAR(box.max.y, expected.max.y, tolerance) << what;
}

// The newest entity is at the back of its block, so this fetches what the builder has just added.
// The block must not be empty.
db::Entity& last_entity(db::BlockRecord const& block) { return *block.all_entities().back(); }

}

TEST(Extents, BoxesEachEntityTypeTightly)
{
    // Runs from upper right to lower left, so the box has to sort the coordinates instead of
    // taking start as its minimum.
    db::Line const line(base::Point3(5, 7), base::Point3(-3, 2));
    db::Circle const circle(base::Point3(1, 1), 2);
    // The ends lie at 45 and 135 degrees, about (7.07, 7.07) and (-7.07, 7.07). The top of the box
    // is 10 because the arc passes 90 degrees between them.
    db::Arc const top_arc(base::Point3(0, 0), 10, base::pi / 4, 3 * base::pi / 4);
    db::Arc const arc_across_zero(base::Point3(0, 0), 10, -base::pi / 2, base::pi / 2);
    // A bulge of -1 is a clockwise half circle. The chord is 100 long, so the radius is 50 and the
    // arc reaches down to y = -50.
    db::LwPolyline const bulged({ { { 100, 0 }, -1, 0, 0 }, { { 0, 0 }, 0, 0, 0 } }, false);
    db::LwPolyline wide({ { { 0, 0 } }, { { 10, 0 } } }, false);
    // Half the width, 1, is added on all sides, also beyond the two ends, which gives x from -1 to
    // 11.
    wide.constant_width = 2;
    // With height 10, the two characters are expected to take 12 units, or 0.6 of the height each,
    // and descenders reach 0.2 of the height below the baseline.
    db::Text const text(base::Point3(0, 0), 10, "AB");

    struct Case {
        char const* what;
        db::Entity const& entity;
        db::Box2 expected;
    };
    double const half_diagonal = 10 * std::sqrt(0.5);
    Case const cases[] = {
        { "line", line, { { -3, 2 }, { 5, 7 } } },
        { "circle", circle, { { -1, -1 }, { 3, 3 } } },
        { "arc through the top", top_arc, { { -half_diagonal, half_diagonal }, { half_diagonal, 10 } } },
        { "arc across angle 0", arc_across_zero, { { 0, -10 }, { 10, 10 } } },
        { "clockwise bulge from right to left dips below", bulged, { { 0, -50 }, { 100, 0 } } },
        { "constant width widens the box", wide, { { -1, -1 }, { 11, 1 } } },
        { "text: estimated length, descenders to height", text, { { 0, -2 }, { 12, 10 } } },
    };
    db::ExtentsCalculator calculator;
    for (auto const& c : cases)
        expect_box(calculator.entity_extents(c.entity), c.expected, c.what);
}

TEST(Extents, BlockReferencesPlaceTheirBlocksBox)
{
    DrawingBuilder builder;
    builder.layer("A");
    builder.block("Arm", { 10, 0 }).line({ 10, 0 }, { 15, 0 }).end_block();
    // Inserting Arm at the origin subtracts its base point (10, 0), so its line from 10 to 15
    // lands at 0 to 5.
    builder.block("Twice").insert("Arm", { 0, 0 }).end_block();
    builder.insert("Twice", { 100, 100 }, 2, base::pi / 2);
    auto& database = builder.database();
    auto& placed = static_cast<db::BlockReference&>(last_entity(database.model_space()));
    // The builder offers a single factor, so the unequal ones are set here. They expose the order
    // of steps: scaling first gives 5 * 2 = 10 along X, then upright to y = 110, while turning
    // first would give 5 * 3 = 15 and y = 115.
    placed.scale = { 2, 3, 1 };

    db::ExtentsCalculator calculator;
    expect_box(calculator.block_extents(*database.blocks().find("Arm")), { { 10, 0 }, { 15, 0 } }, "the block in its own coordinates");
    expect_box(calculator.block_extents(*database.blocks().find("Twice")), { { 0, 0 }, { 5, 0 } }, "moved off its base point");
    expect_box(calculator.entity_extents(placed), { { 100, 100 }, { 100, 110 } }, "scaled along X, then turned upright");
}

TEST(Extents, BlockThatRefersToItselfEnds)
{
    DrawingBuilder builder;
    // Loop is still open when it is inserted, so it contains a reference to itself at (5, 5).
    builder.layer("A").block("Loop").line({ 0, 0 }, { 1, 1 }).insert("Loop", { 5, 5 }).end_block();
    db::ExtentsCalculator calculator;
    // Following the inner reference even once would stretch the box to (6, 6).
    expect_box(calculator.block_extents(*builder.database().blocks().find("Loop")), { { 0, 0 }, { 1, 1 } }, "without the closing reference");
}

TEST(Extents, DrawingExtentsLeaveOutHiddenLayersAndFallBackToTheLimits)
{
    DrawingBuilder builder;
    auto& database = builder.database();
    expect_box(db::zoom_extents(database), { { 0, 0 }, { 420, 297 } }, "an empty drawing without stored limits");
    // The limits are stored as text under group codes 10 and 20, so they have to be parsed before
    // they can serve as a box.
    database.header().others.push_back({ "$LIMMIN", { { 10, "-10" }, { 20, "-5" } } });
    database.header().others.push_back({ "$LIMMAX", { { 10, "100" }, { 20, "50" } } });
    expect_box(db::zoom_extents(database), { { -10, -5 }, { 100, 50 } }, "an empty drawing with its limits");

    builder.layer("Shown").line({ 0, 0 }, { 10, 10 });
    // The hidden lines are 1000 long and point in different directions, so a failure shows which
    // layer was wrongly counted.
    builder.layer("Off").line({ 0, 0 }, { 1000, 0 });
    builder.layer("Frozen").line({ 0, 0 }, { 0, -1000 });
    builder.layer("Shown");
    database.layers().find("Off")->set_on(false);
    ASSERT_FALSE(database.set_frozen(*database.layers().find("Frozen"), true).is_error());
    expect_box(db::zoom_extents(database), { { 0, 0 }, { 10, 10 } }, "only shown layers count");

    // The line on layer 0 lies inside the box of the one on Shown, so the expected result rests on
    // the Shown line alone.
    builder.block("Mixed").layer("0").line({ 0, 0 }, { 1, 1 }).layer("Shown").line({ 0, 0 }, { 20, 30 }).end_block();
    // Whether an entity counts depends on its own layer. The Shown line inside the block therefore
    // extends the box from 10 by 10 to 20 by 30, although its reference sits on Off.
    builder.layer("Off").insert("Mixed", { 0, 0 });
    expect_box(db::zoom_extents(database), { { 0, 0 }, { 20, 30 } }, "a reference on an off layer still shows its block");
}
