// The arithmetic of site systems: origins from a known point, angles against a turned UCS, and
// the segment a polyline's segment number names.
#include "module/coords/CoordinateGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CoordinateGeometry, TheOriginPutsTheBasePointAtItsConstructionCoordinates)
{
    struct Case {
        double x, y, a, b, degrees;
    };
    Case const cases[] = { { 100, 200, 10, 20, 30 }, { 0, 0, 0, 0, 0 }, { -5, 7, 3, -4, 250 }, { 1e6, 2e6, 500, 600, 90 } };
    for (Case const& c : cases) {
        AcGePoint2d const origin = SiteOrigin(c.x, c.y, c.a, c.b, c.degrees);
        // The check back must use the module's own factor. At 90 degrees it differs from π/180 by
        // about 2.7e-8 radians, which would move a point 600 units away by 1.6e-5, far beyond the
        // tolerance.
        double const r = c.degrees * kRadiansPerDegree;
        // Back through world = origin + A·(cos θ, sin θ) + B·(−sin θ, cos θ).
        EXPECT_NEAR(origin.x + c.a * std::cos(r) - c.b * std::sin(r), c.x, 1e-9);
        EXPECT_NEAR(origin.y + c.a * std::sin(r) + c.b * std::cos(r), c.y, 1e-9);
    }
    // Compared exactly on purpose: both constants differ slightly from the values computed from π,
    // and replacing them by those would change stored results and fail here.
    EXPECT_EQ(kDegreesPerRadian, 57.295780490442965);
    EXPECT_EQ(kRadiansPerDegree, 0.017453292222222222);
}

TEST(CoordinateGeometry, AnglesAgainstATurnedUcsStayInAFullTurn)
{
    struct Case {
        double relative, ucs, absolute;
    };
    // Each row is checked in both directions: 350 + 20 = 370 wraps to 10, and 10 - 20 = -10 wraps
    // back to 350. A sum of exactly 360 becomes 0, so results run from 0 up to but not including
    // 360.
    Case const cases[] = { { 350, 20, 10 }, { 30, 0, 30 }, { 10, 20, 30 }, { 340, 20, 0 }, { 0, 0, 0 }, { 359.5, 0, 359.5 } };
    for (Case const& c : cases) {
        EXPECT_DOUBLE_EQ(AbsoluteAngle(c.relative, c.ucs), c.absolute) << c.relative << " + " << c.ucs;
        EXPECT_DOUBLE_EQ(RelativeAngle(c.absolute, c.ucs), c.relative) << c.absolute << " - " << c.ucs;
    }
}

TEST(CoordinateGeometry, SegmentNumbersNameTheirEndsAndTheClosingSegment)
{
    AcGePoint3dArray const vertices { { 0, 0, 0 }, { 10, 0, 0 }, { 10, 10, 0 }, { 0, 10, 0 } };
    struct Case {
        int segment;
        int found;
        AcGePoint3d start, end;
    };
    // Numbers count from 1 and their sign is ignored. With four vertices, 4 is the closing segment
    // from the last vertex to the first, and 5 names nothing, leaving both points at their
    // defaults. 0 is accepted too and runs from the second vertex to the first.
    Case const cases[] = {
        { 1, 1, { 0, 0, 0 }, { 10, 0, 0 } },
        { -1, 1, { 0, 0, 0 }, { 10, 0, 0 } },
        { 3, 1, { 10, 10, 0 }, { 0, 10, 0 } },
        { 4, 1, { 0, 10, 0 }, { 0, 0, 0 } },
        { -4, 1, { 0, 10, 0 }, { 0, 0, 0 } },
        { 0, 1, { 10, 0, 0 }, { 0, 0, 0 } },
        { 5, 0, {}, {} },
        { -5, 0, {}, {} },
    };
    for (Case const& c : cases) {
        AcGePoint3d start, end;
        EXPECT_EQ(ReferenceSegment(vertices, c.segment, start, end), c.found) << c.segment;
        EXPECT_EQ(std::tuple(start, end), std::tuple(c.start, c.end)) << c.segment;
    }
    AcGePoint3d start, end;
    // With one vertex, segment 1 would be a closing segment from the point to itself, and it is
    // refused.
    EXPECT_EQ(ReferenceSegment(AcGePoint3dArray { { 1, 1, 0 } }, 1, start, end), 0) << "a single vertex has no segment";
}
