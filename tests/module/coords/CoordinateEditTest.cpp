// The edit dialog through SETCOORDINATE's New and Edit: the base-point pick, the typed and
// picked axis directions, reference lines and polylines with the flip button, the check on OK,
// and the result against a turned UCS.
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/coords/SiteSystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Turns the degrees written in the tests into the radians DrawingBuilder::ucs takes: 90 * degree
// is π/2.
constexpr double degree = std::numbers::pi / 180;

// SETCOORDINATE with New, the edit dialog's actions, and OK on the manager.
std::string new_system(std::string const& actions)
{
    // The actions must end with a newline and must close dialog 206 themselves, by "@click 1" or
    // "@esc", since the script next expects the manager, dialog 205, again.
    return "SETCOORDINATE\n@dialog 205\n@click 219\n@dialog 206\n" + actions + "@dialog 205\n@click 1\n";
}

// Builds the drawing and makes one of its named systems current by copying the name and frame into
// the header. A name given here must have been added to the builder, as the lookup is dereferenced
// directly; null leaves the header as built.
std::unique_ptr<db::Database> with_current_ucs(DrawingBuilder& builder, char const* current)
{
    auto drawing = builder.build();
    if (current)
        drawing->header().ucs = { current, drawing->ucs_table().find(current)->frame };
    return drawing;
}

}

TEST(CoordinateEdit, ABasePointPickedInTheWorldGivesTheOriginOfTheTypedCoordinates)
{
    ModuleHost host(new_system("@click 224\n100,200\n@text 227 10\n@text 228 20\n@text 230 30\n@click 1\n"), DrawingBuilder {}.build());
    EditViews views;
    ASSERT_TRUE(host.run()) << host.failure();
    ASSERT_GE(views.seen.size(), 2u);
    // The focus is compared with itself, which leaves it out of the check while the other members
    // are still compared in one go.
    EXPECT_EQ(views.seen[0], (EditView { "新建A0-B0用户坐标系", "", "", "0", "0", "0.0", false, ">", views.seen[0].focus }));
    EXPECT_EQ(views.seen[1], (EditView { "新建A0-B0用户坐标系", "100", "200", "100", "200", "0.0", false, ">", views.seen[1].focus }))
        << "world X, Y and the point in the current UCS as A, B";
    EXPECT_NE(host.output().find("\n选择用户坐标系的基点:"), std::string::npos) << host.output();

    auto const systems = site_systems();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0].name, "A0-B0");
    // This is the value CoordinateGeometryTest pins for kRadiansPerDegree, not the closest double
    // to π/180; the 1e-9 comparisons below are made with it.
    double const r = 30 * 0.017453292222222222;
    EXPECT_NEAR(systems[0].x, 100 - 10 * std::cos(r) + 20 * std::sin(r), 1e-9);
    EXPECT_NEAR(systems[0].y, 200 - 10 * std::sin(r) - 20 * std::cos(r), 1e-9);
    // The same origin worked out by hand, to four decimals: x = 100 - 10·0.8660 + 20·0.5 =
    // 101.3397 and y = 200 - 10·0.5 - 20·0.8660 = 177.6795. It guards against an error shared by
    // the formula above and the code under test.
    EXPECT_NEAR(systems[0].x, 101.3397, 5e-5);
    EXPECT_NEAR(systems[0].y, 177.6795, 5e-5);
    EXPECT_NEAR(systems[0].degrees, 30, 1e-9);
}

TEST(CoordinateEdit, ABasePointPickedInATurnedUcsShowsBothItsWorldAndItsUcsCoordinates)
{
    auto drawing = with_current_ucs(DrawingBuilder {}.ucs("S", { 50, 60 }, 90 * degree), "S");
    ModuleHost host(new_system("@click 224\n10,20\n@esc\n"), std::move(drawing));
    EditViews views;
    ASSERT_TRUE(host.run()) << host.failure();
    ASSERT_GE(views.seen.size(), 2u);
    // At 90 degrees the X axis of S points along world Y and its Y axis along negative world X, so
    // (10, 20) lies at x = 50 - 20 = 30 and y = 60 + 10 = 70. A and B keep the picked numbers.
    EXPECT_EQ(views.seen[1].x, "30");
    EXPECT_EQ(views.seen[1].y, "70");
    EXPECT_EQ(views.seen[1].a, "10");
    EXPECT_EQ(views.seen[1].b, "20");
}

TEST(CoordinateEdit, TheTypedAngleIsTakenAgainstTheCurrentUcs)
{
    struct Case {
        char const* current; // null: the world
        char const* angle;
        double degrees;
    };
    // The stored angle is the typed one plus the turn of the current UCS, brought back into a full
    // turn: 350 against R20 is 370, stored as 10.
    Case const cases[] = { { nullptr, "30", 30 }, { "R20", "350", 10 }, { "R20", "10", 30 }, { nullptr, "0", 0 } };
    for (Case const& c : cases) {
        auto drawing = with_current_ucs(DrawingBuilder {}.ucs("R20", { 0, 0 }, 20 * degree), c.current);
        ModuleHost host(new_system(std::string("@text 225 1\n@text 226 2\n@text 230 ") + c.angle + "\n@click 1\n"), std::move(drawing));
        ASSERT_TRUE(host.run()) << host.failure();
        auto const systems = site_systems();
        // R20 is in the table in each case, even when the world is current, so the new system is
        // the second entry.
        ASSERT_EQ(systems.size(), 2u) << c.angle;
        EXPECT_EQ(systems[1].name, "A0-B0");
        EXPECT_NEAR(systems[1].degrees, c.degrees, 1e-5) << c.angle;
        EXPECT_NEAR(systems[1].x, 1, 1e-9) << "A and B 0: the base point is the origin";
        EXPECT_NEAR(systems[1].y, 2, 1e-9);
    }
}

TEST(CoordinateEdit, APickedDirectionRunsFromTheBasePointAndIsRoundedToThreeDecimals)
{
    struct Case {
        char const* name;
        char const* current;
        char const* fields; // script lines typed before the pick
        char const* point;  // the direction's point, current UCS
        char const* angle;
    };
    // The first point is 10·(cos 0.5, sin 0.5), and half a radian is 28.6479 degrees, shown as
    // 28.648. In S, the point (-40, -50) is world (10, 10), which gives 45 from the world origin;
    // measuring from the origin of S would give another angle. In T, the point (0, 5) lies on its
    // own Y axis, so the field shows 90 although the world direction is 120.
    Case const cases[] = {
        { "half a radian", nullptr, "", "8.775825618903728,4.79425538604203", "28.648" },
        { "empty X and Y start at the world origin", "S", "", "-40,-50", "45" },
        { "a typed base point", nullptr, "@text 225 10\n@text 226 10\n", "10,20", "90" },
        { "in a turned UCS", "T", "@text 225 0\n@text 226 0\n", "0,5", "90" },
    };
    for (Case const& c : cases) {
        auto drawing = with_current_ucs(DrawingBuilder {}.ucs("S", { 50, 60 }).ucs("T", { 0, 0 }, 30 * degree), c.current);
        ModuleHost host(new_system(std::string(c.fields) + "@click 229\n" + c.point + "\n@esc\n"), std::move(drawing));
        EditViews views;
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_NE(host.output().find("\n输入UCS的X轴的方向(单位:度)[选择参照线<S>]:"), std::string::npos) << host.output();
        ASSERT_FALSE(views.seen.empty());
        EXPECT_EQ(views.seen.back().angle, c.angle) << c.name;
        EXPECT_FALSE(views.seen.back().flip_shown) << c.name;
    }
}

TEST(CoordinateEdit, AReferenceSegmentGivesItsDirectionAndTheFlipButtonItsReverse)
{
    struct Case {
        char const* name;
        char const* pick;
        char const* first;
        char const* reverse;
    };
    // The line runs from (0, 0) to (10, 10); the closed polyline (20, 0), (30, 0), (30, 10).
    Case const cases[] = {
        { "line", "@pick 5,5", "45", "225" },
        { "first polyline segment", "@pick 25,0", "0", "180" },
        { "second polyline segment", "@pick 30,5", "90", "270" },
        { "closing polyline segment", "@pick 25,5", "225", "45" },
    };
    for (Case const& c : cases) {
        auto drawing = DrawingBuilder {}.line({ 0, 0 }, { 10, 10 }).polyline({ { 20, 0 }, { 30, 0 }, { 30, 10 } }, true).build();
        // S answers the direction prompt with the reference-line option. The two clicks on 234
        // then flip the direction and flip it back, and the escape leaves the dialog without
        // storing a system.
        ModuleHost host(new_system(std::string("@click 229\nS\n") + c.pick + "\n@click 234\n@click 234\n@esc\n"), std::move(drawing));
        EditViews views;
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_NE(host.output().find("\n选择一条参照线:"), std::string::npos) << host.output();
        ASSERT_GE(views.seen.size(), 4u) << c.name;
        // Counted from the end, the last three views are those after the pick, after the first
        // flip and after the second, however many views came before them.
        auto const& picked = views.seen[views.seen.size() - 3];
        auto const& flipped = views.seen[views.seen.size() - 2];
        auto const& back = views.seen.back();
        EXPECT_EQ(std::tuple(picked.angle, picked.flip_shown, picked.flip), std::tuple(c.first, true, ">")) << c.name;
        EXPECT_EQ(std::tuple(flipped.angle, flipped.flip), std::tuple(c.reverse, "<")) << c.name;
        EXPECT_EQ(std::tuple(back.angle, back.flip), std::tuple(c.first, ">")) << c.name;
    }
}

TEST(CoordinateEdit, AReferencePickAsksAgainUntilAnEntityAndChangesNothingForOthers)
{
    struct Case {
        char const* name;
        char const* answers;
        int asked;
    };
    // The pick at (500, 500) hits nothing, so the prompt comes again. The pick at (50, 40) hits
    // the lowest point of the circle, which ends the prompt after one round but gives no
    // direction.
    Case const cases[] = {
        { "empty space, then the line", "@pick 500,500\n@pick 5,5\n", 2 },
        { "a circle", "@pick 50,40\n", 1 },
        { "cancel", "@esc\n", 1 },
    };
    for (Case const& c : cases) {
        auto drawing = DrawingBuilder {}.line({ 0, 0 }, { 10, 10 }).circle({ 50, 50 }, 10).build();
        ModuleHost host(new_system(std::string("@text 230 12\n@click 229\nS\n") + c.answers + "@esc\n"), std::move(drawing));
        EditViews views;
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        std::size_t asked = 0;
        // The search restarts one character past each hit, so the loop counts the prompts printed.
        for (auto at = host.output().find("\n选择一条参照线:"); at != std::string::npos; at = host.output().find("\n选择一条参照线:", at + 1))
            ++asked;
        EXPECT_EQ(asked, std::size_t(c.asked)) << c.name << host.output();
        // Only the case that is asked twice ends on the line, so the count also tells which result
        // to expect: 45 with the flip button shown, or the typed 12 without it.
        bool const line = c.asked == 2;
        EXPECT_EQ(views.seen.back().angle, line ? "45" : "12") << c.name;
        EXPECT_EQ(views.seen.back().flip_shown, line) << c.name;
    }
}

TEST(CoordinateEdit, OkRefusesTheFirstFieldThatHoldsNoNumberAndFocusesIt)
{
    struct Case {
        int field;
        char const* text;
    };
    // One bad text for each field. A comma is not taken as a decimal point, an empty field is no
    // number, and 400 is refused as an angle with the same message although it reads as a number.
    Case const cases[] = { { 225, "abc" }, { 226, "" }, { 227, "1,5" }, { 228, "x" }, { 230, "400" } };
    for (Case const& c : cases) {
        // All five fields get a valid number first and one is then overwritten, so that the
        // refusal can come from that field alone.
        std::string const fill = "@text 225 1\n@text 226 2\n@text 227 3\n@text 228 4\n@text 230 5\n";
        std::string const broken = "@text " + std::to_string(c.field) + " " + c.text + "\n";
        // After the message is answered, the script expects dialog 206 again: the refused OK must
        // leave it open. The escape then gives the edit up, and no system may have been stored.
        ModuleHost host(new_system(fill + broken + "@click 1\n@answer ok\n@dialog 206\n@esc\n"), DrawingBuilder {}.build());
        EditViews views;
        ASSERT_TRUE(host.run()) << c.field << ": " << host.failure();
        EXPECT_NE(host.output().find("请输入一个数!"), std::string::npos) << host.output();
        EXPECT_EQ(views.seen.back().focus, c.field);
        EXPECT_TRUE(site_systems().empty());
    }
}

TEST(CoordinateEdit, EditShowsTheStoredSystemAndAnUnchangedOkKeepsIt)
{
    struct Case {
        char const* current;
        char const* shown_angle;
    };
    // The stored 30 degrees is shown relative to the current UCS: 30 - 20 = 10 in R20, and 30 - 40
    // = -10, shown as 350, in R40. OK has to turn it back, 350 + 40 = 390, into 30.
    Case const cases[] = { { nullptr, "30" }, { "R20", "10" }, { "R40", "350" } };
    for (Case const& c : cases) {
        auto drawing = with_current_ucs(DrawingBuilder {}.ucs("A1-B1", { 5.5, -6 }, 30 * degree).ucs("R20", { 0, 0 }, 20 * degree).ucs("R40", { 0, 0 }, 40 * degree), c.current);
        ModuleHost host("SETCOORDINATE\n@dialog 205\n@choose 218 A1-B1\n@click 222\n@dialog 206\n@click 1\n@dialog 205\n@click 1\n", std::move(drawing));
        EditViews views;
        ASSERT_TRUE(host.run()) << host.failure();
        ASSERT_FALSE(views.seen.empty());
        // A and B come up as 0, so X and Y are the origin of the stored system itself.
        EXPECT_EQ(views.seen[0], (EditView { "编辑A1-B1用户坐标系", "5.5", "-6", "0", "0", c.shown_angle, false, ">", views.seen[0].focus }));
        auto const systems = site_systems();
        // Still three systems: the edit replaced A1-B1 in its place and added none.
        ASSERT_EQ(systems.size(), 3u);
        EXPECT_EQ(systems[0].name, "A1-B1");
        EXPECT_NEAR(systems[0].x, 5.5, 1e-9);
        EXPECT_NEAR(systems[0].y, -6, 1e-9);
        EXPECT_NEAR(systems[0].degrees, 30, 1e-5) << (c.current ? c.current : "world");
    }
}
