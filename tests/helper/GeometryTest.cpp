// Lines and polylines: creation, points in the current UCS, segments, extents and frame probes.
#include "helper/ArxJudgeClass.h"
#include "helper/ArxLine.h"
#include "helper/ArxPolyline.h"
#include "helper/ArxTransClass.h"
#include "tests/helper/HelperSession.h"

#include "host/db/LwPolyline.h"
#include "host/sdk/AcDbPolyline.h"

#include <numbers>

using db::testing::DrawingBuilder;

namespace {

// A closed polyline through UCS points, with a bulge per vertex where given, made through the helper.
AcDbObjectId Frame(std::vector<AcGePoint2d> const& ucsPoints, std::vector<double> const& bulges = {})
{
    AcGePoint2dArray world;
    for (AcGePoint2d const& p : ucsPoints) {
        // Arx_CreatePolyine takes world points, so the corners are converted with the UCS that is
        // current now. A test that wants another UCS must set it before calling Frame.
        AcGePoint3d const w = ArxTransClass::Arx_UcsToWcsPoint({ p.x, p.y, 0 });
        world.append(AcGePoint2d(w.x, w.y));
    }
    AcDbObjectId const id = ArxPolyline::Arx_CreatePolyine(world, 0, 0, "Frame", 1);
    // Bulges can only be set on a polyline open for write. The pointer closes it when the function
    // returns, so the caller gets an id that can be opened again.
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    // The loop runs over the bulges and not the vertices: an empty list leaves straight segments,
    // and there must not be more bulges than points.
    for (unsigned int index = 0; index < bulges.size(); ++index)
        EXPECT_EQ(polyline->setBulgeAt(index, bulges[index]), Acad::eOk);
    return id;
}

// The helper's probes and extents give world points; this brings them back to UCS coordinates, in
// which the expected values are written.
AcGePoint3d Ucs(AcGePoint3d const& world)
{
    return ArxTransClass::Arx_WcsToUcsPoint(world);
}

// A U shape: two arms, x from 0 to 10 and from 20 to 30, rise to y = 30, with a notch between them
// that goes down to y = 10.
std::vector<AcGePoint2d> const kConcave { { 0, 0 }, { 30, 0 }, { 30, 30 }, { 20, 30 }, { 20, 10 }, { 10, 10 }, { 10, 30 }, { 0, 30 } };
std::vector<AcGePoint2d> const kRounded { { 0, 0 }, { 20, 0 }, { 20, 10 }, { 0, 10 } };
// A bulge belongs to the segment that starts at its vertex, so the 1 bends the side from (20, 0)
// to (20, 10) into an arc with centre (20, 5) and radius 5.
std::vector<double> const kRoundedBulges { 0, 1, 0, 0 };  // a half circle out to x = 25

}

TEST(HelperGeometry, LinesAndPolylinesAreMadeAsAskedAndReadBackInTheCurrentUcs)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    AcDbObjectId const lineId = ArxLine::Arx_CreateLine({ 0, 0, 0 }, { 10, 0, 0 }, 31, AcDb::kLnWt025);
    db::Entity const* line = session.drawing().model_space().all_entities().back();
    EXPECT_EQ(line->colour(), 31);
    EXPECT_EQ(line->lineweight(), 25);
    EXPECT_EQ(line->layer()->name(), "0");

    AcDbObjectId const frameId = ArxPolyline::Arx_CreatePolyine({ { 0, 0 }, { 841, 0 }, { 841, 594 } }, 2, 1.2, "图框", 1);
    auto const* frame = static_cast<db::LwPolyline const*>(session.drawing().model_space().all_entities().back());
    EXPECT_EQ(frame->layer()->name(), "图框");
    EXPECT_EQ(frame->constant_width, 1.2);
    EXPECT_EQ(frame->elevation, 2);
    EXPECT_TRUE(frame->closed);
    // One point makes no polyline, and the refusal comes back as a null id.
    EXPECT_TRUE(ArxPolyline::Arx_CreatePolyine({ { 0, 0 } }, 0, 0, "图框", 0).isNull());

    EXPECT_TRUE(ArxJudgeClass::Arx_JudgeIsAcDbLine(lineId));
    EXPECT_FALSE(ArxJudgeClass::Arx_JudgeIsAcDbLine(frameId));
    EXPECT_TRUE(ArxJudgeClass::Arx_JudgeIsPolyline(frameId));
    EXPECT_FALSE(ArxJudgeClass::Arx_JudgeIsPolyline(lineId));

    // The UCS is changed only after the entities exist, so the reads below must convert. With the
    // origin at (100, 0) and a quarter turn, world (x, y) becomes (y, 100 - x): the line's end
    // (10, 0) reads as (0, 90).
    session.drawing().header().ucs.frame = base::Frame::planar({ 100, 0 }, std::numbers::pi / 2);
    AcGePoint3d start, end;
    ASSERT_TRUE(ArxLine::Arx_GetLineSEPoint(lineId, start, end));
    EXPECT_TRUE(start.isEqualTo({ 0, 100, 0 }, 1e-9));
    EXPECT_TRUE(end.isEqualTo({ 0, 90, 0 }, 1e-9));
    EXPECT_FALSE(ArxLine::Arx_GetLineSEPoint(frameId, start, end));
    AcGePoint3dArray vertices;
    ASSERT_TRUE(ArxPolyline::Arx_TakeAllPLinePtArr(frameId, vertices));
    ASSERT_EQ(vertices.length(), 3);
    // World (841, 0) becomes (0, 100 - 841), and z keeps the elevation of 2 given at creation.
    EXPECT_TRUE(vertices[1].isEqualTo({ 0, -741, 2 }, 1e-9));
    EXPECT_FALSE(ArxPolyline::Arx_TakeAllPLinePtArr(lineId, vertices));
}

TEST(HelperGeometry, PointsAreFoundOnTheirSegmentsArcsAndTheClosingOneIncluded)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    // The shifted and turned UCS must be set before Frame is called, so that the frame and the
    // probed points are converted alike.
    session.drawing().header().ucs.frame = base::Frame::planar({ 7, 3 }, 0.5);
    AcDbObjectId const frameId = Frame(kRounded, kRoundedBulges);
    struct Case {
        AcGePoint3d ucsPoint;
        int segment;
    };
    // Segments count from 1, and 0 means the point is on none. The corner (0, 0) lies on segments
    // 1 and 4 and gives the lower one. The point (20, 5) is on the chord of the arc but not on the
    // arc, so it gives 0, as does a point 0.001 off the bottom side.
    for (Case c : { Case { { 10, 0, 0 }, 1 }, { { 25, 5, 0 }, 2 }, { { 20 + 5 * std::sqrt(0.5), 5 + 5 * std::sqrt(0.5), 0 }, 2 }, { { 0, 5, 0 }, 4 },
             { { 0, 0, 0 }, 1 }, { { 20, 5, 0 }, 0 }, { { 10, 0.001, 0 }, 0 } }) {
        AcGePoint3d const world = ArxTransClass::Arx_UcsToWcsPoint(c.ucsPoint);
        EXPECT_EQ(ArxPolyline::Arx_JudgeptOn2dPline(frameId, world), c.segment) << c.ucsPoint.x << "," << c.ucsPoint.y;
    }
}

TEST(HelperGeometry, ExtentsAreTheUcsBoxWithArcsGivenAsWorldPoints)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    session.drawing().header().ucs.frame = base::Frame::planar({ 50, -20 }, 1.1);
    AcDbObjectId const frameId = Frame(kRounded, kRoundedBulges);
    AcGePoint3d lowerLeft, upperRight;
    ASSERT_TRUE(ArxPolyline::Arx_getPLinePointOfLBRT(frameId, lowerLeft, upperRight));
    EXPECT_TRUE(Ucs(lowerLeft).isEqualTo({ 0, 0, 0 }, 1e-9));
    // The arc reaches 5 beyond its chord at x = 20, so the box ends at x = 25. A box around the
    // vertices alone would end at 20.
    EXPECT_TRUE(Ucs(upperRight).isEqualTo({ 25, 10, 0 }, 1e-9));
}

TEST(HelperGeometry, FrameProbesFindTheFirstAndLastCrossingOfConcaveAndArcFrames)
{
    struct Case {
        char const* what;
        // A reference, so the frame must outlive the cases; the constants at the top of the file
        // do.
        std::vector<AcGePoint2d> const& frame;
        std::vector<double> bulges;
        bool row;  // a row probe (constant UCS y), else a column probe
        double at;
        AcGePoint2d first;
        AcGePoint2d last;
    };
    // The row at y = 20 cuts the U at x = 0, 10, 20 and 30, and only the outer two are expected.
    // On the arc, the row at y = 9 is 4 above the centre, so it meets the arc at 20 + sqrt(25 -
    // 16) = 23. The column at x = 24 is 4 right of the centre and meets it 3 below and 3 above y =
    // 5.
    Case const cases[] {
        { "concave, a row through both arms", kConcave, {}, true, 20, { 0, 20 }, { 30, 20 } },
        { "concave, a row below the notch", kConcave, {}, true, 5, { 0, 5 }, { 30, 5 } },
        { "concave, a column through the notch", kConcave, {}, false, 15, { 15, 0 }, { 15, 10 } },
        { "arc, a row through the bulge's middle", kRounded, kRoundedBulges, true, 5, { 0, 5 }, { 25, 5 } },
        { "arc, a row near the bulge's end", kRounded, kRoundedBulges, true, 9, { 0, 9 }, { 23, 9 } },
        { "arc, a column through the bulge", kRounded, kRoundedBulges, false, 24, { 24, 5 - 3 }, { 24, 5 + 3 } },
    };
    for (double const ucsAngle : { 0.0, 0.7 }) {
        for (Case const& c : cases) {
            DrawingBuilder builder;
            HelperSession session(builder);
            session.drawing().header().ucs.frame = base::Frame::planar({ 300, 200 }, ucsAngle);
            AcDbObjectId const frameId = Frame(c.frame, c.bulges);
            // The probe runs from the frame's left (lower) side to somewhere inside, as the line grid probes.
            AcGePoint3d const from = ArxTransClass::Arx_UcsToWcsPoint(c.row ? AcGePoint3d(-3, c.at, 0) : AcGePoint3d(c.at, -3, 0));
            // The probe stops at 2, well short of the far side, yet the last crossing is expected
            // there, up to x = 30. The two points therefore set the line to search along, not its
            // length.
            AcGePoint3d const to = ArxTransClass::Arx_UcsToWcsPoint(c.row ? AcGePoint3d(2, c.at, 0) : AcGePoint3d(c.at, 2, 0));
            AcGePoint3d first, last;
            // Rows go through the X function and columns through the Y function. Both fill in
            // world points, so the checks convert them with Ucs first.
            int const found = c.row ? ArxLine::Arx_GetintersectPtOfLineX(from, to, frameId, first, last) : ArxLine::Arx_GetintersectPtOfLineY(from, to, frameId, first, last);
            ASSERT_TRUE(found) << c.what;
            EXPECT_TRUE(Ucs(first).isEqualTo({ c.first.x, c.first.y, 0 }, 1e-9)) << c.what << " at " << ucsAngle << ": " << Ucs(first).x << "," << Ucs(first).y;
            EXPECT_TRUE(Ucs(last).isEqualTo({ c.last.x, c.last.y, 0 }, 1e-9)) << c.what << " at " << ucsAngle << ": " << Ucs(last).x << "," << Ucs(last).y;
        }
    }
}

TEST(HelperGeometry, AProbeThatMissesOrTouchesTheFrameFindsNothing)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    AcDbObjectId const frameId = Frame(kRounded, kRoundedBulges);
    // The two points start with values that no crossing here has, so the checks at the end show
    // that a failed probe leaves them alone.
    AcGePoint3d first { 1, 1, 1 }, last { 2, 2, 2 };
    // The top side lies at y = 10. One row passes far above it and the other only a millionth
    // above, which must still count as a miss.
    for (double const y : { 40.0, 10.000001 }) {
        EXPECT_FALSE(ArxLine::Arx_GetintersectPtOfLineX({ 0, y, 0 }, { 1, y, 0 }, frameId, first, last)) << y;
    }
    EXPECT_EQ(first, AcGePoint3d(1, 1, 1));
    EXPECT_EQ(last, AcGePoint3d(2, 2, 2));
}
