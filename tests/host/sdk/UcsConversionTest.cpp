// Points and vectors between the current UCS and the world, in a UCS turned by 30 degrees and shifted.
#include "host/sdk/UcsConversion.h"
#include "tests/host/sdk/SdkDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

using db::testing::DrawingBuilder;

namespace {

double const degrees30 = 30 * base::pi / 180;

// Reads three doubles in a row from the pointer, so it serves an ads_point as well as the address
// of a point's or vector's x, with y and z directly after it.
void expectNear(double const* actual, double x, double y, double z)
{
    EXPECT_NEAR(actual[0], x, 1e-9);
    EXPECT_NEAR(actual[1], y, 1e-9);
    EXPECT_NEAR(actual[2], z, 1e-9);
}

}

TEST(UcsConversion, PointsShiftAndTurnVectorsOnlyTurnAndBothRoundTrip)
{
    DrawingBuilder builder;
    // Set before SdkDrawing is made, since its constructor builds the drawing from the builder.
    builder.database().header().ucs = { "site", base::Frame::planar({ 100, 50 }, degrees30) };
    SdkDrawing drawing(builder);
    double const c = std::cos(degrees30), s = std::sin(degrees30);

    AcGePoint3d world;
    ASSERT_EQ(acdbUcs2Wcs(AcGePoint3d(10, 20, 3), world), RTNORM);
    // With cos 30 = 0.866 and sin 30 = 0.5, x is 100 + 8.66 - 10 = 98.66 and y is 50 + 5 + 17.32 =
    // 72.32. The turn is about z, so 3 stays.
    expectNear(&world.x, 100 + 10 * c - 20 * s, 50 + 10 * s + 20 * c, 3);
    AcGePoint3d back;
    ASSERT_EQ(acdbWcs2Ucs(world, back), RTNORM);
    expectNear(&back.x, 10, 20, 3);

    AcGeVector3d worldVector;
    ASSERT_EQ(acdbUcs2Wcs(AcGeVector3d(10, 0, 0), worldVector), RTNORM);
    // The origin (100, 50) plays no part for a vector: the result is (8.66, 5, 0).
    expectNear(&worldVector.x, 10 * c, 10 * s, 0);
    AcGeVector3d backVector;
    ASSERT_EQ(acdbWcs2Ucs(worldVector, backVector), RTNORM);
    expectNear(&backVector.x, 10, 0, 0);

    // The ads form converts in place, with the displacement flag choosing vector or point.
    ads_point value { 10, 20, 3 };
    // Source and result are one array. Each new coordinate depends on both old x and old y, so
    // neither may be overwritten before both are read.
    ASSERT_EQ(acdbUcs2Wcs(value, value, 0), RTNORM);
    expectNear(value, world.x, world.y, world.z);
    ASSERT_EQ(acdbWcs2Ucs(value, value, 0), RTNORM);
    expectNear(value, 10, 20, 3);
    ads_point displacement { 10, 0, 0 };
    ASSERT_EQ(acdbUcs2Wcs(displacement, displacement, 1), RTNORM);
    expectNear(displacement, 10 * c, 10 * s, 0);

    EXPECT_EQ(drawing.database().ucsorg(), AcGePoint3d(100, 50, 0));
    EXPECT_NEAR(drawing.database().ucsxdir().y, s, 1e-12);
}

TEST(UcsConversion, WithoutADrawingNothingConverts)
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ads_point value { 1, 2, 3 };
    // Without a working database the call fails and leaves the result array alone.
    EXPECT_EQ(acdbUcs2Wcs(value, value, 0), RTERROR);
    expectNear(value, 1, 2, 3);
}
