// The drawing, editing and inquiry commands and HELP, driven by scripts as a user types them.
#include "EditorSession.h"

#include "host/db/Arc.h"
#include "host/db/BlockReference.h"
#include "host/db/Circle.h"
#include "host/db/LayerRecord.h"
#include "host/db/Line.h"
#include "host/db/LwPolyline.h"
#include "host/db/PointEntity.h"
#include "host/db/Text.h"
#include "host/db/TextStyleRecord.h"

#include <cmath>

using namespace editor;
using editor::testing::EditorSession;

namespace {

// Collects the model space entities of one type in drawing order. The type is compared before the
// static_cast, which checks nothing itself. It walks entities(), which leaves out erased ones, as
// the ERASE case relies on. The pointers belong to the database and must not outlive the session.
template<typename T>
std::vector<T const*> live(db::Database const& database)
{
    std::vector<T const*> found;
    for (db::Entity const* entity : database.model_space().entities())
        if (entity->type() == T::object_type)
            found.push_back(static_cast<T const*>(entity));
    return found;
}

// Writes a handle the way script directives take it, as # and hexadecimal digits. The index counts
// in all_entities() and is not checked, so the entity has to exist already; tests call this before
// build().
std::string handle_of(db::Database const& database, std::size_t index)
{
    return "#" + database.model_space().all_entities()[index]->handle().to_hex();
}

// Compares with a tolerance because turned and scaled coordinates carry rounding errors. Points
// written with two coordinates also get their z checked, against 0.
void expect_near(base::Point3 seen, base::Point3 expected)
{
    EXPECT_NEAR(seen.x, expected.x, 1e-9);
    EXPECT_NEAR(seen.y, expected.y, 1e-9);
    EXPECT_NEAR(seen.z, expected.z, 1e-9);
}

}

TEST(DraftingCommands, LineUndoesItsLastSegmentAndClosesToItsFirstPoint)
{
    // The first U finds no segment, says so and keeps the start point. The second takes back 10,0
    // to 10,10, so @0,5 counts from 10,0 and gives 10,5. C then draws from 0,5 to 0,0, the fourth
    // line.
    EditorSession session("LINE\n0,0\nU\n10,0\n@0,10\nU\n@0,5\n0,5\nC\n");
    ASSERT_FALSE(session.run().is_error());
    auto const lines = live<db::Line>(*session.database);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::pair<base::Point3, base::Point3>> const expected { { { 0, 0 }, { 10, 0 } }, { { 10, 0 }, { 10, 5 } }, { { 10, 5 }, { 0, 5 } }, { { 0, 5 }, { 0, 0 } } };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        expect_near(lines[i]->start, expected[i].first);
        expect_near(lines[i]->end, expected[i].second);
    }
    // Close is offered from two segments on and goes away again when U brings the count back to
    // one.
    EXPECT_NE(session.output.find("\n指定第一个点:0,0\n指定下一点或 [放弃(U)]:U\n所有线段都已放弃。\n指定下一点或 [放弃(U)]:10,0\n指定下一点或 [放弃(U)]:@0,10\n指定下一点或 [闭合(C)/放弃(U)]:U\n指定下一点或 [放弃(U)]:@0,5"), std::string::npos) << session.output;
}

TEST(DraftingCommands, PlineMakesOnePolylineWithItsWidths)
{
    struct Case {
        char const* script;
        bool closed;
        std::size_t vertices;
        double constant_width;
        std::vector<std::pair<double, double>> widths;  // of each vertex, when they differ
        // A bulge is the tangent of a quarter of the arc's angle, positive to the left: a half
        // turn gives tan(45°) = 1, a quarter turn to the right -tan(22.5°). It is kept on the
        // vertex where the arc starts.
        std::vector<double> bulges {};                  // of each vertex, when there are arcs
    };
    // In the first case Enter takes the starting width for the end too, so one constant width is
    // stored. In the second, half-widths 1 and 0 become widths 2 and 0 on the vertex at 10,0, and
    // the next segment goes on with the ending width 0. In the third, Esc ends the command but
    // keeps the two vertices left after U.
    Case const cases[] = {
        { "PLINE\n0,0\nW\n0.5\n\n100,0\n100,50\n0,50\nC\n", true, 4, 0.5, {} },
        { "PLINE\n0,0\n10,0\nH\n1\n0\n20,0\n30,0\n\n", false, 4, 0, { { 0, 0 }, { 2, 0 }, { 0, 0 }, { 0, 0 } } },
        { "PLINE\n0,0\n10,0\n20,0\nU\n@esc\n", false, 2, 0, {} },
        // Arcs go on from the direction the polyline has: a half turn left, a quarter turn right, a line.
        { "PLINE\n0,0\n10,0\nA\n10,10\n5,15\nL\n0,15\n\n", false, 5, 0, {}, { 0, 1, -std::tan(base::pi / 8), 0, 0 } },
        // A point straight behind on the tangent is refused and asked again; the closing arc is tangent too.
        { "PLINE\n0,0\n10,0\nA\n-5,0\n10,10\nCL\n", true, 3, 0, {}, { 0, 1, std::tan(base::pi / 8) } },
    };
    for (auto const& c : cases) {
        EditorSession session(c.script);
        ASSERT_FALSE(session.run().is_error()) << c.script;
        auto const polylines = live<db::LwPolyline>(*session.database);
        ASSERT_EQ(polylines.size(), 1u) << c.script;
        auto const& polyline = *polylines.front();
        EXPECT_EQ(polyline.closed, c.closed) << c.script;
        ASSERT_EQ(polyline.vertices.size(), c.vertices) << c.script;
        EXPECT_EQ(polyline.constant_width, c.constant_width) << c.script;
        // Runs over the expected bulges, not the vertices, so a case without a list leaves them
        // unchecked. The widths below work the same way.
        for (std::size_t i = 0; i < c.bulges.size(); ++i)
            EXPECT_NEAR(polyline.vertices[i].bulge, c.bulges[i], 1e-12) << c.script << " vertex " << i;
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            EXPECT_EQ(polyline.vertices[i].start_width, c.widths[i].first) << c.script << " vertex " << i;
            EXPECT_EQ(polyline.vertices[i].end_width, c.widths[i].second) << c.script << " vertex " << i;
        }
    }
}

TEST(DraftingCommands, CircleTakesARadiusADiameterOrAPoint)
{
    struct Case {
        char const* script;
        double radius;
    };
    // The diameter 8 is halved to 4. The point 8,9 lies 3 across and 4 up from the centre, which
    // makes the radius 5.
    for (auto const& c : { Case { "CIRCLE\n5,5\n3\n", 3 }, Case { "CIRCLE\n5,5\nD\n8\n", 4 }, Case { "CIRCLE\n5,5\n8,9\n", 5 } }) {
        EditorSession session(c.script);
        ASSERT_FALSE(session.run().is_error()) << c.script;
        auto const circles = live<db::Circle>(*session.database);
        ASSERT_EQ(circles.size(), 1u) << c.script;
        expect_near(circles.front()->centre, { 5, 5 });
        EXPECT_NEAR(circles.front()->radius, c.radius, 1e-12) << c.script;
    }
    // Zero fails at the prompt, before a circle is made, so the drawing has to stay empty.
    EditorSession refused("CIRCLE\n5,5\n0\n");
    EXPECT_TRUE(refused.run().is_error()) << "a zero radius stops the script";
    EXPECT_TRUE(live<db::Circle>(*refused.database).empty());
}

TEST(DraftingCommands, AnOutOfBoundsNumberIsRefusedAsSuchNotAsTheWrongKindOfAnswer)
{
    struct Case {
        char const* script;
        char const* reason;
    };
    // The wording shows which check refused the answer: 0 and -2 are numbers out of bounds, abc
    // and big are no numbers at all. An insertion scale has to differ from 0, while a radius, a
    // text height and a reference length have to be above it.
    for (auto const& c : { Case { "CIRCLE\n5,5\n0\n", "expected a number above 0 or one of the keywords Diameter, got '0'" },
             Case { "CIRCLE\n5,5\n-2\n", "expected a number above 0 or one of the keywords Diameter, got '-2'" },
             Case { "CIRCLE\n5,5\nD\nabc\n", "expected a number or a point, got 'abc'" },
             Case { "TEXT\n0,0\n0\n", "expected a number above 0, got '0'" },
             Case { "POINT\n0,0\nSCALE\n@select all\n0,0\nR\n0\n", "expected a number above 0, got '0'" },
             Case { "INSERT\nBOX\n0,0\n0\n", "expected a number other than 0, got '0'" },
             Case { "INSERT\nBOX\n0,0\nbig\n", "expected a number, got 'big'" } }) {
        // INSERT has to find BOX to get as far as asking for the scale. The other cases get the
        // same drawing and do not use the block.
        EditorSession session(c.script, db::testing::DrawingBuilder {}.block("BOX", { 0, 0 }).line({ 0, 0 }, { 1, 0 }).end_block().build());
        auto const result = session.run();
        ASSERT_TRUE(result.is_error()) << c.script;
        // Looks for part of the message, as the script name and line come before the reason.
        EXPECT_NE(result.error().message().find(c.reason), std::string::npos) << c.script << "\n" << result.error().message();
    }
}

TEST(DraftingCommands, ArcThroughThreePointsRunsCounterClockwiseWhicheverWayTheyArePicked)
{
    // Both scripts pick the upper half of the circle around 5,0, the first clockwise and the
    // second counterclockwise. An arc is stored counterclockwise, so the first has its ends
    // swapped and both run from 0 to pi.
    for (char const* script : { "ARC\n0,0\n5,5\n10,0\n", "ARC\n10,0\n5,5\n0,0\n" }) {
        EditorSession session(script);
        ASSERT_FALSE(session.run().is_error()) << script;
        auto const arcs = live<db::Arc>(*session.database);
        ASSERT_EQ(arcs.size(), 1u) << script;
        expect_near(arcs.front()->centre, { 5, 0 });
        EXPECT_NEAR(arcs.front()->radius, 5, 1e-12);
        EXPECT_NEAR(arcs.front()->start_angle, 0, 1e-12) << script;
        EXPECT_NEAR(arcs.front()->end_angle, base::pi, 1e-12) << script;
    }
    // Three points on a line have no circle through them. That is told to the user and no arc is
    // made, but the script does not fail, unlike with a radius of 0.
    EditorSession collinear("ARC\n0,0\n5,0\n10,0\n");
    ASSERT_FALSE(collinear.run().is_error());
    EXPECT_TRUE(live<db::Arc>(*collinear.database).empty());
    EXPECT_NE(collinear.output.find("三点在一条直线上"), std::string::npos) << collinear.output;
}

TEST(DraftingCommands, NewEntitiesGoOnTheCurrentLayerInTheCurrentColourInTheCurrentUcs)
{
    auto drawing = db::testing::DrawingBuilder {}.layer("SITE", 3).build();
    VERIFY(!drawing->set_current_layer(*drawing->layers().find("SITE")).is_error());
    // The current colour is given as a raw header entry, and the entities below are expected to
    // come out with colour 1.
    drawing->header().others.push_back({ "$CECOLOR", { { 62, "1" } } });
    // With its origin at 100,200 and a quarter turn, this UCS sends x,y to 100 - y, 200 + x. So
    // 1,2 lands on 98,201 and 3,4 on 96,203.
    drawing->header().ucs.frame = base::Frame::planar({ 100, 200 }, base::pi / 2);
    // The blanks inside the text contents belong to the text and do not act as Enter. The second
    // TEXT answers height and rotation with empty lines to take what is offered.
    EditorSession session("TEXT\n1,2\n5\n30\n站点 A 北\nPOINT\n3,4\nTEXT\n0,0\n\n\n第二行\n", std::move(drawing));
    ASSERT_FALSE(session.run().is_error());
    auto const texts = live<db::Text>(*session.database);
    ASSERT_EQ(texts.size(), 2u);
    auto const& text = *texts.front();
    EXPECT_EQ(text.contents, "站点 A 北");
    expect_near(text.insertion, { 98, 201 });
    EXPECT_EQ(text.height, 5);
    // The typed 30 degrees are measured from the x axis of the UCS, so the stored angle is 90 + 30
    // = 120 degrees.
    EXPECT_NEAR(text.rotation, base::pi / 2 + base::pi / 6, 1e-12);
    EXPECT_EQ(text.style, &session.database->current_text_style());
    EXPECT_EQ(texts.back()->height, 5) << "the height last used is offered";
    // Unlike the height, the last rotation is not offered again: Enter gives 0, which leaves the
    // quarter turn of the UCS.
    EXPECT_NEAR(texts.back()->rotation, base::pi / 2, 1e-12);
    auto const points = live<db::PointEntity>(*session.database);
    ASSERT_EQ(points.size(), 1u);
    expect_near(points.front()->position, { 96, 203 });
    for (db::Entity const* entity : session.database->model_space().entities()) {
        EXPECT_EQ(entity->layer()->name(), "SITE");
        EXPECT_EQ(entity->colour(), 1);
    }
}

TEST(DraftingCommands, EditsMoveTurnScaleCopyAndEraseTheSelection)
{
    struct Case {
        char const* name;
        std::string script;  // {} is replaced by the selection of the line
        std::vector<std::pair<base::Point3, base::Point3>> lines;
    };
    // Enter at the second point of MOVE takes the first as the displacement, 3,4. A reference
    // turns by the difference, 135 - 45 = 90, or scales by the ratio, 25 / 10 = 2.5. COPY with M
    // measures from 0,0 for both copies, until Enter. An empty selection ends the command at once,
    // so ERASE is read as the next command and not as a point.
    Case const cases[] = {
        { "move", "MOVE\n{}\n1,1\n4,5\n", { { { 3, 4 }, { 13, 4 } } } },
        { "move by the first point", "MOVE\n{}\n3,4\n\n", { { { 3, 4 }, { 13, 4 } } } },
        { "rotate", "ROTATE\n{}\n0,0\n90\n", { { { 0, 0 }, { 0, 10 } } } },
        { "rotate to a point", "ROTATE\n{}\n0,0\n-5,-5\n", { { { 0, 0 }, { -std::sqrt(50.0), -std::sqrt(50.0) } } } },
        { "rotate from a reference", "ROTATE\n{}\n0,0\nR\n45\n135\n", { { { 0, 0 }, { 0, 10 } } } },
        { "scale", "SCALE\n{}\n10,0\n0.5\n", { { { 5, 0 }, { 10, 0 } } } },
        { "scale to a length", "SCALE\n{}\n0,0\nR\n10\n25\n", { { { 0, 0 }, { 25, 0 } } } },
        { "copy once", "COPY\n{}\n0,0\n0,5\n", { { { 0, 0 }, { 10, 0 } }, { { 0, 5 }, { 10, 5 } } } },
        { "copy many", "COPY\n{}\nM\n0,0\n0,5\n0,7\n\n", { { { 0, 0 }, { 10, 0 } }, { { 0, 5 }, { 10, 5 } }, { { 0, 7 }, { 10, 7 } } } },
        { "erase", "ERASE\n{}\n", {} },
        { "empty selection", "MOVE\n@select\nERASE\n@select\n", { { { 0, 0 }, { 10, 0 } } } },
    };
    for (auto const& c : cases) {
        // Both ways of selecting must give the same lines. The case without {} has nothing to
        // replace and runs the same script twice.
        for (bool const pick_first : { false, true }) {
            db::testing::DrawingBuilder builder;
            builder.line({ 0, 0 }, { 10, 0 });
            std::string const line = handle_of(builder.database(), 0);
            std::string script = c.script;
            if (auto const at = script.find("{}"); at != std::string::npos) {
                // With a pick-first set the placeholder's line is left empty, as in
                // "MOVE\n\n1,1\n4,5\n", and the erase below removes it to give "MOVE\n1,1\n4,5\n".
                // Left in, it would count as an Enter at the base point prompt and shift the later
                // answers.
                script.replace(at, 2, pick_first ? "" : "@select " + line);
                // The pick-first set answers the question, which is then not asked at all.
                if (pick_first)
                    script = "@preselect " + line + "\n" + script.erase(script.find('\n') + 1, 1);
            }
            EditorSession session(script, builder.build());
            ASSERT_FALSE(session.run().is_error()) << c.name << ":\n" << script << session.output;
            auto const lines = live<db::Line>(*session.database);
            ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                expect_near(lines[i]->start, c.lines[i].first);
                expect_near(lines[i]->end, c.lines[i].second);
            }
        }
    }
}

TEST(DraftingCommands, CopyKeepsTheExtendedDataOfTheOriginal)
{
    db::testing::DrawingBuilder builder;
    builder.line({ 0, 0 }, { 10, 0 });
    db::Tags const xdata { { 1001, "TESSORA" }, { 1000, "kerb" } };
    // Has to be set before build(), while the builder still holds the drawing.
    builder.database().model_space().all_entities()[0]->extras_for_update().xdata = xdata;
    std::string const line = handle_of(builder.database(), 0);
    EditorSession session("COPY\n@select " + line + "\n0,0\n0,5\n", builder.build());
    ASSERT_FALSE(session.run().is_error());
    auto const lines = live<db::Line>(*session.database);
    // The original comes first and the copy is added after it, so back() is the copy. With one
    // line back() would be the original, and the check would pass for the wrong reason.
    ASSERT_EQ(lines.size(), 2u);
    // extras() gives a null pointer for an entity without extra data, so this has to come before
    // the dereference.
    ASSERT_NE(lines.back()->extras(), nullptr);
    auto const& copied = lines.back()->extras()->xdata;
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[1].value, "kerb");
}

TEST(DraftingCommands, EditsTurnAndScaleEveryKindAndLeaveLockedLayersAlone)
{
    auto drawing = db::testing::DrawingBuilder {}
                       .circle({ 10, 0 }, 2)
                       .text({ 10, 0 }, 2.5, "A")
                       .polyline({ { 10, 0 }, { 20, 0 } })
                       .layer("LOCKED")
                       .line({ 10, 0 }, { 20, 0 })
                       .build();
    auto& locked = *drawing->layers().find("LOCKED");
    // The builder puts entities on the layer named last, so the line is on LOCKED while the three
    // entities before it are not.
    locked.set_locked(true);
    // ROTATE uses up the pick-first set, so SCALE needs its own @preselect. The point 10,0 turns
    // to 0,10 and doubles to 0,20, and the polyline's end at 20,0 reaches 0,40.
    EditorSession session("@preselect all\nROTATE\n0,0\n90\n@preselect all\nSCALE\n0,0\n2\n", std::move(drawing));
    ASSERT_FALSE(session.run().is_error());
    auto const& circle = *live<db::Circle>(*session.database).front();
    expect_near(circle.centre, { 0, 20 });
    EXPECT_NEAR(circle.radius, 4, 1e-12);
    auto const& text = *live<db::Text>(*session.database).front();
    expect_near(text.insertion, { 0, 20 });
    EXPECT_NEAR(text.height, 5, 1e-12);
    EXPECT_NEAR(text.rotation, base::pi / 2, 1e-12);
    auto const& polyline = *live<db::LwPolyline>(*session.database).front();
    EXPECT_NEAR(polyline.vertices[1].point.y, 40, 1e-12);
    auto const& line = *live<db::Line>(*session.database).front();
    // "all" selected this line too, yet it has to keep its old end point.
    expect_near(line.end, { 20, 0 });
    EXPECT_NE(session.output.find("1 个在锁定的图层上。"), std::string::npos) << session.output;
}

TEST(DraftingCommands, InquiriesShowPlacesAndDistancesInTheCurrentUnits)
{
    db::testing::DrawingBuilder builder;
    builder.layer("SITE").circle({ 5, 5 }, 2.5);
    std::string const circle = handle_of(builder.database(), 0);
    // From 0,0 to 3,4 the distance is 5 and the angle atan(4 / 3) = 53.1301 degrees, shown with
    // four places and without trailing zeros.
    EditorSession session("ID\n3,4\nDIST\n0,0\n3,4\nLIST\n@select " + circle + "\n", builder.build());
    ASSERT_FALSE(session.run().is_error());
    for (char const* expected : { "\nX = 3     Y = 4     Z = 0", "距离 = 5，XY 平面中的倾角 = 53.1301，与 XY 平面的夹角 = 0",
             "X 增量 = 3，Y 增量 = 4，Z 增量 = 0", "CIRCLE   图层: \"SITE\"", "圆心点 X = 5     Y = 5", "半径 2.5" }) {
        EXPECT_NE(session.output.find(expected), std::string::npos) << expected << "\n" << session.output;
    }

    // A drawing may ask for more places than lengths are shown with: eight it is.
    auto precise = db::testing::DrawingBuilder {}.build();
    // format_real refuses more than 8 places, so 12 has to be cut down before it is called.
    // Suppression 0 keeps the trailing zeros, as in 2.00000000. The coordinate 1/3 is typed as a
    // fraction.
    precise->header().linear_precision = 12;
    precise->header().dimension_zero_suppression = 0;
    EditorSession many_places("ID\n1/3,2\n", std::move(precise));
    ASSERT_FALSE(many_places.run().is_error());
    EXPECT_NE(many_places.output.find("X = 0.33333333     Y = 2.00000000"), std::string::npos) << many_places.output;
}

TEST(DraftingCommands, HelpListsEveryGroupsCommandsWithTheirDescriptions)
{
    EditorSession session("HELP\n?\n");
    // Registered without a description, so HELP has to list it with the placeholder text, under a
    // group apart from the built-in commands.
    session.command("TESTCMD", 0, [] { });
    ASSERT_FALSE(session.run().is_error());
    for (char const* expected : { "\nACAD_MAIN:", "\n  LINE", "直线：", "\n  ZOOM", "缩放：", "\n  HELP", "\n  ?", "\nTEST:\n  TESTCMD", "(未提供说明)" })
        EXPECT_NE(session.output.find(expected), std::string::npos) << expected << "\n" << session.output;
    // The list follows straight on the echo of ?, so that name gives the same help as HELP.
    EXPECT_NE(session.output.find("\n命令: ?\nACAD_MAIN:"), std::string::npos) << session.output;
}

TEST(DraftingCommands, InsertPlacesABlockAndExplodeLeavesItsEntitiesWhereTheReferenceShowedThem)
{
    auto drawing = db::testing::DrawingBuilder {}.block("TREE", { 1, 0 }).layer("GREEN").circle({ 1, 0 }, 1).line({ 1, 0 }, { 2, 0 }).end_block().build();
    // Enter at the Y scale takes over X, so the first tree is 2 by 2 and turned by 90 degrees; the
    // second is 1 by 3 and not turned. The two crossing windows lie around 10,10 and 0,0, so one
    // EXPLODE picks one reference.
    EditorSession session("INSERT\nTREE\n10,10\n2\n\n90\nINSERT\nTREE\n0,0\n1\n3\n\n"
                          "EXPLODE\n@select crossing 9,9 11,11\nEXPLODE\n@select crossing -1,-1 1,1\n",
        std::move(drawing));
    ASSERT_FALSE(session.run().is_error());
    auto const references = live<db::BlockReference>(*session.database);
    ASSERT_EQ(references.size(), 1u) << "the unequally scaled one stays\n" << session.output;
    // Under scales 1 and 3 the block's circle would become an ellipse, so this reference is
    // reported and kept whole.
    EXPECT_EQ(references.front()->scale, (base::Vector3 { 1, 3, 1 }));
    EXPECT_NE(session.output.find("1 个对象不能分解"), std::string::npos) << session.output;
    auto const circles = live<db::Circle>(*session.database);
    ASSERT_EQ(circles.size(), 1u);
    // The block's base point 1,0 falls on the insertion point, and the circle's centre with it.
    // The line's end is 1 unit from the base; doubled and turned it points up by 2, to 10,12.
    expect_near(circles.front()->centre, { 10, 10 });
    EXPECT_NEAR(circles.front()->radius, 2, 1e-12);
    EXPECT_EQ(circles.front()->layer()->name(), "GREEN");
    auto const lines = live<db::Line>(*session.database);
    ASSERT_EQ(lines.size(), 1u);
    expect_near(lines.front()->end, { 10, 12 });
    EXPECT_EQ(session.database->blocks().find("TREE")->all_entities().size(), 2u) << "the definition stays";

    // An unknown block name ends the command with a message and does not stop the script, whereas
    // a bad scale does.
    EditorSession unknown("INSERT\nNOSUCH\n");
    ASSERT_FALSE(unknown.run().is_error());
    EXPECT_NE(unknown.output.find("图形中没有块 “NOSUCH”，也没有这个文件。"), std::string::npos) << unknown.output;
}
