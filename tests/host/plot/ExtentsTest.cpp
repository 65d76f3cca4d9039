// Extents of entities by type, of block references, and of what a drawing shows.
#include "PlotPicture.h"

#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/Extents.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/Text.h"

#include <gtest/gtest.h>

using namespace plot::testing;

namespace {

// Leaves room for rounding in the sines and square roots of the arc and rotation cases.
constexpr double tolerance = 1e-9;

void expect_box(db::Box2 const& box, db::Box2 const& expected, char const* what)
{
    EXPECT_NEAR(box.min.x, expected.min.x, tolerance) << what;
    EXPECT_NEAR(box.min.y, expected.min.y, tolerance) << what;
    EXPECT_NEAR(box.max.x, expected.max.x, tolerance) << what;
    EXPECT_NEAR(box.max.y, expected.max.y, tolerance) << what;
}

}

TEST(Extents, BoxesEachEntityTypeTightly)
{
    Sketch sketch;
    auto& layer = sketch.layer("A");
    // A bulge is the tangent of a quarter of the arc's angle, negative for clockwise, so -1 is a
    // clockwise half circle. Over a chord of 100 its radius is 50, and going from right to left it
    // passes through (50, -50).
    auto bulged = std::make_unique<db::LwPolyline>(std::vector<db::LwVertex> { { { 100, 0 }, -1, 0, 0 }, { { 0, 0 }, 0, 0, 0 } }, false);
    auto wide = std::make_unique<db::LwPolyline>(std::vector<db::LwVertex> { { { 0, 0 } }, { { 10, 0 } } }, false);
    // Half the width goes to each side and past both ends, so the line from 0 to 10 gets a box
    // from -1 to 11 and from -1 to 1.
    wide->constant_width = 2;

    struct Case {
        char const* what;
        // The sketch keeps the added entities and hands out references, so it has to outlive the
        // cases.
        db::Entity& entity;
        db::Box2 expected;
    };
    // An arc's box needs more than its end points. From 45 to 135 degrees both ends lie at y =
    // 7.07, but the arc crosses 90 degrees and reaches 10; from -90 to 90 both ends have x = 0,
    // while angle 0 brings x to 10. Text of height 10 is taken as 6 wide per character, hence 12
    // for AB, and reaches 2 below its baseline.
    Case const cases[] = {
        { "line", sketch.add(layer, std::make_unique<db::Line>(base::Point3(5, 7), base::Point3(-3, 2))), { { -3, 2 }, { 5, 7 } } },
        { "circle", sketch.add(layer, std::make_unique<db::Circle>(base::Point3(1, 1), 2)), { { -1, -1 }, { 3, 3 } } },
        { "arc through the top", sketch.add(layer, std::make_unique<db::Arc>(base::Point3(0, 0), 10, base::pi / 4, 3 * base::pi / 4)),
            { { -10 * std::sqrt(0.5), 10 * std::sqrt(0.5) }, { 10 * std::sqrt(0.5), 10 } } },
        { "arc across angle 0", sketch.add(layer, std::make_unique<db::Arc>(base::Point3(0, 0), 10, -base::pi / 2, base::pi / 2)),
            { { 0, -10 }, { 10, 10 } } },
        { "clockwise bulge from right to left dips below", sketch.add(layer, std::move(bulged)), { { 0, -50 }, { 100, 0 } } },
        { "constant width widens the box", sketch.add(layer, std::move(wide)), { { -1, -1 }, { 11, 1 } } },
        { "text: estimated length, descenders to height", sketch.add(layer, std::make_unique<db::Text>(base::Point3(0, 0), 10, "AB")),
            { { 0, -2 }, { 12, 10 } } },
    };
    db::ExtentsCalculator calculator;
    for (auto const& c : cases)
        expect_box(calculator.entity_extents(c.entity), c.expected, c.what);
}

TEST(Extents, BlockReferencesPlaceTheirBlocksBox)
{
    Sketch sketch;
    auto& layer = sketch.layer("A");
    // The second argument is the base point, the spot of the block that lands on a reference's
    // insertion point. Placed at (0, 0), the line from 10 to 15 therefore runs from 0 to 5.
    auto& block = sketch.block("Arm", { 10, 0 });
    sketch.add(layer, std::make_unique<db::Line>(base::Point3(10, 0), base::Point3(15, 0)), &block);
    auto& nested = sketch.block("Twice");
    auto inner = std::make_unique<db::BlockReference>(block, base::Point3(0, 0));
    sketch.add(layer, std::move(inner), &nested);

    auto reference = std::make_unique<db::BlockReference>(nested, base::Point3(100, 100));
    // Scaling comes before turning: the nested line from 0 to 5 is doubled to 0 to 10 along X,
    // turned to run up Y, then moved to (100, 100). The Y scale of 3 changes nothing because the
    // line has no height.
    reference->rotation = base::pi / 2;
    reference->scale = { 2, 3, 1 };
    auto& placed = sketch.add(layer, std::move(reference));

    db::ExtentsCalculator calculator;
    expect_box(calculator.block_extents(block), { { 10, 0 }, { 15, 0 } }, "the block in its own coordinates");
    expect_box(calculator.block_extents(nested), { { 0, 0 }, { 5, 0 } }, "moved off its base point");
    expect_box(calculator.entity_extents(placed), { { 100, 100 }, { 100, 110 } }, "scaled along X, then turned upright");
}

TEST(Extents, BlockThatRefersToItselfEnds)
{
    Sketch sketch;
    auto& layer = sketch.layer("A");
    auto& block = sketch.block("Loop");
    sketch.add(layer, std::make_unique<db::Line>(base::Point3(0, 0), base::Point3(1, 1)), &block);
    // Followed without end, this reference would never finish; followed even once, it would
    // stretch the box to (6, 6). The expected box is that of the line alone.
    sketch.add(layer, std::make_unique<db::BlockReference>(block, base::Point3(5, 5)), &block);
    db::ExtentsCalculator calculator;
    expect_box(calculator.block_extents(block), { { 0, 0 }, { 1, 1 } }, "without the closing reference");
}

TEST(Extents, DrawingExtentsLeaveOutHiddenLayersAndFallBackToTheLimits)
{
    Sketch sketch;
    auto& database = sketch.database();
    expect_box(db::zoom_extents(database), { { 0, 0 }, { 420, 297 } }, "an empty drawing without stored limits");
    // The header keeps these variables as group codes with text values, 10 for X and 20 for Y, and
    // the limits are parsed from them.
    database.header().others.push_back({ "$LIMMIN", { { 10, "-10" }, { 20, "-5" } } });
    database.header().others.push_back({ "$LIMMAX", { { 10, "100" }, { 20, "50" } } });
    expect_box(db::zoom_extents(database), { { -10, -5 }, { 100, 50 } }, "an empty drawing with its limits");

    auto& shown = sketch.layer("Shown");
    // One shown entity is enough to set the limits aside: the box becomes 0 to 10 although the
    // limits reach (100, 50).
    sketch.add(shown, std::make_unique<db::Line>(base::Point3(0, 0), base::Point3(10, 10)));
    auto& off = sketch.layer("Off");
    off.set_on(false);
    // The line on the layer that is off runs far along X and the one on the frozen layer far down
    // Y, so a failure tells which of them was counted.
    sketch.add(off, std::make_unique<db::Line>(base::Point3(0, 0), base::Point3(1000, 0)));
    auto& frozen = sketch.layer("Frozen");
    // Freezing goes through the database and can be refused, unlike switching a layer off; a
    // refusal would make the last check meaningless, so the test stops there.
    ASSERT_FALSE(database.set_frozen(frozen, true).is_error());
    sketch.add(frozen, std::make_unique<db::Line>(base::Point3(0, 0), base::Point3(0, -1000)));
    expect_box(db::zoom_extents(database), { { 0, 0 }, { 10, 10 } }, "only shown layers count");
}
