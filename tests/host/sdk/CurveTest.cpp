// Closest points on each kind of curve: the curve is never extended.
#include "host/sdk/AcDbArc.h"
#include "host/sdk/AcDbCircle.h"
#include "host/sdk/AcDbLine.h"
#include "host/sdk/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Checks closest points, extents and intersections of curves against known coordinates. Two of the
// tests run a table of cases through one loop, and the case's text names it when a check fails.
// The polyline built here serves all three geometric checks because it joins a bulged segment to a
// straight one, so both kinds of segment, and the corner between them, are covered. The remaining
// test covers a polyline that has no vertices.
std::unique_ptr<AcDbCurve> bulgedPolyline()
{
    // A half circle below the chord from (0, 0) to (10, 0) (counter-clockwise), then a straight leg up.
    auto polyline = std::make_unique<AcDbPolyline>();
    // A bulge is the tangent of a quarter of the arc's angle. Here 1 is the tangent of 45 degrees,
    // so the arc spans 180 degrees: centre (5, 0), radius 5, lowest point (5, -5).
    polyline->addVertexAt(0, { 0, 0 }, 1);
    polyline->addVertexAt(1, { 10, 0 });
    polyline->addVertexAt(2, { 10, 10 });
    return polyline;
}

}

TEST(Curves, ClosestPointStaysOnTheCurve)
{
    // The point at 45 degrees on a circle of radius 10 has both coordinates 10 / sqrt(2), which is
    // sqrt(50), about 7.071.
    double const r = std::sqrt(50.0);
    struct Case {
        std::string what;
        std::unique_ptr<AcDbCurve> curve;
        AcGePoint3d given;
        AcGePoint3d expected;
    };
    // For the circle, (7, 9) lies (6, 8) from the centre, a distance of 10. Halving that to the
    // radius gives (3, 4), hence (4, 5). For the arc outside its sweep, the nearest point of the
    // full circle is not on the quarter arc, so the nearer end wins: (10, 0) is 25 away and (0,
    // 10) about 30.4.
    Case cases[] = {
        { "line, inside", std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), { 4, 3, 0 }, { 4, 0, 0 } },
        { "line, beyond its end", std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), { 15, 2, 0 }, { 10, 0, 0 } },
        { "line, before its start", std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)), { -3, -1, 0 }, { 0, 0, 0 } },
        { "bulged segment, below", bulgedPolyline(), { 5, -20, 0 }, { 5, -5, 0 } },
        { "bulged segment, beside its start", bulgedPolyline(), { -3, 1, 0 }, { 0, 0, 0 } },
        { "straight polyline leg", bulgedPolyline(), { 14, 6, 0 }, { 10, 6, 0 } },
        { "arc, inside its sweep", std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 10, 0, 3.14159265358979323846 / 2), { 10, 10, 0 }, { r, r, 0 } },
        { "arc, outside its sweep", std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 10, 0, 3.14159265358979323846 / 2), { -5, -20, 0 }, { 10, 0, 0 } },
        { "circle", std::make_unique<AcDbCircle>(AcGePoint3d(1, 1, 0), 5), { 7, 9, 0 }, { 4, 5, 0 } },
    };
    for (Case const& c : cases) {
        AcGePoint3d onCurve;
        ASSERT_EQ(c.curve->getClosestPointTo(c.given, onCurve), Acad::eOk) << c.what;
        // The expected values come from square roots and the arc's angle from a rounded pi, so the
        // comparison allows a small tolerance.
        EXPECT_NEAR(onCurve.x, c.expected.x, 1e-9) << c.what;
        EXPECT_NEAR(onCurve.y, c.expected.y, 1e-9) << c.what;
        EXPECT_NEAR(onCurve.z, c.expected.z, 1e-9) << c.what;
    }
}

TEST(Curves, APolylineWithoutVerticesHasNoClosestPoint)
{
    AcDbPolyline empty;
    AcGePoint3d onCurve;
    EXPECT_EQ(empty.getClosestPointTo({ 1, 1, 0 }, onCurve), Acad::eDegenerateGeometry);
    // A new vertex may go in at an index from 0 to the present count. With no vertices that leaves
    // 0, and 1 would make a gap.
    EXPECT_EQ(empty.addVertexAt(1, { 0, 0 }), Acad::eInvalidIndex);
}

TEST(Curves, ExtentsFollowTheTrueBoundsOfBulges)
{
    AcDbExtents extents;
    ASSERT_EQ(bulgedPolyline()->getGeomExtents(extents), Acad::eOk);
    // No vertex lies below y = 0, so a box around the vertices alone would start at (0, 0). The -5
    // comes from the lowest point of the half circle.
    EXPECT_EQ(extents.minPoint(), AcGePoint3d(0, -5, 0));
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d(10, 10, 0));
    EXPECT_EQ(AcDbPolyline {}.getGeomExtents(extents), Acad::eInvalidExtents);
}

// Runs pairs of curves through `intersectWith`, with the type saying whether neither curve, the
// first or the second may be extended.
TEST(Curves, IntersectionsStayOnBothCurvesUnlessExtended)
{
    double const pi = 3.14159265358979323846;
    AcDbLine const across(AcGePoint3d(-10, -2, 0), AcGePoint3d(20, -2, 0));
    AcDbLine const upright(AcGePoint3d(3, 1, 0), AcGePoint3d(3, 5, 0));
    AcDbLine const crossing(AcGePoint3d(-10, 2, 0), AcGePoint3d(20, 2, 0));
    AcDbCircle const circle(AcGePoint3d(0, 0, 0), 5);
    AcDbArc const upperHalf(AcGePoint3d(0, 0, 0), 5, 0, pi);
    struct Case {
        std::string what;
        AcDbEntity const* first;
        AcDbEntity const* second;
        AcDb::Intersect type;
        AcGePoint3dArray expected;
    };
    // The table holds plain pointers, so this owner has to live until the loop is done.
    std::unique_ptr<AcDbCurve> const polyline = bulgedPolyline();
    double const x = std::sqrt(21.0);
    // `upright` runs from y = 1 to y = 5 and meets `across` at (3, -2) once it is extended
    // downwards. The upper half circle reaches y = -2 only when it is extended to the full circle.
    Case const cases[] = {
        { "a line through the bulge", &across, polyline.get(), AcDb::kOnBothOperands, { { 5 - x, -2, 0 }, { 5 + x, -2, 0 } } },
        { "lines that do not reach each other", &upright, &across, AcDb::kOnBothOperands, {} },
        { "the same, extended", &upright, &across, AcDb::kExtendThis, { { 3, -2, 0 } } },
        { "a line through a circle", &crossing, &circle, AcDb::kOnBothOperands, { { -x, 2, 0 }, { x, 2, 0 } } },
        { "a line below a half circle", &across, &upperHalf, AcDb::kOnBothOperands, {} },
        { "the same, the arc extended", &across, &upperHalf, AcDb::kExtendArg, { { -x, -2, 0 }, { x, -2, 0 } } },
    };
    for (Case const& c : cases) {
        AcGePoint3dArray points;
        // Curves that do not meet are no failure: the status is still eOk and the array stays
        // empty.
        ASSERT_EQ(c.first->intersectWith(c.second, c.type, points), Acad::eOk) << c.what;
        // The lengths must agree before the loop indexes both arrays. Points are compared by
        // position, so their order counts as well, here from left to right.
        ASSERT_EQ(points.length(), c.expected.length()) << c.what;
        for (int i = 0; i < points.length(); ++i)
            EXPECT_TRUE(points[i].isEqualTo(c.expected[i], 1e-9)) << c.what << " point " << i;
    }
}
