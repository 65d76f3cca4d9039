// SDK geometry and arrays: turns, angles and array edits.
#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"

#include <gtest/gtest.h>

#include <cmath>

// Exercises the SDK's vectors, points and point arrays with small values worked out by hand. Index
// results and chained edits are checked together, so each step relies on the contents left by the
// one before.
TEST(AcGe, RotateByTurnsCounterClockwiseAndAngleReadsItBack)
{
    AcGeVector2d v = AcGeVector2d::kXAxis;
    v.rotateBy(1.5707963);
    // The angle is π/2 cut to seven decimals, about 2.7e-8 short, and x is off by as much. The
    // error in y is of second order, hence its tighter tolerance.
    EXPECT_NEAR(v.x, 0, 1e-7);
    EXPECT_NEAR(v.y, 1, 1e-12);
    EXPECT_NEAR(AcGeVector2d(1, -1).angle(), 7 * 3.14159265358979323846 / 4, 1e-12) << "angles lie in [0, 2π)";
    AcGePoint2d const p = AcGePoint2d(10, 0) + AcGeVector2d(3, 4);
    EXPECT_DOUBLE_EQ(p.distanceTo(AcGePoint2d(10, 0)), 5);
    EXPECT_EQ(AcGeVector3d::kXAxis.crossProduct(AcGeVector3d::kYAxis), AcGeVector3d::kZAxis);
}

TEST(AcGe, ArraysAppendInsertRemoveAndFind)
{
    AcGePoint3dArray points(0, 8);
    EXPECT_EQ(points.append({ 1, 0, 0 }), 0);
    EXPECT_EQ(points.append({ 2, 0, 0 }), 1);
    points.insertAt(0, { 0, 0, 0 }).insertAt(9, { 9, 9, 9 });
    EXPECT_EQ(points.length(), 3) << "an insertion beyond the end is ignored";
    EXPECT_EQ(points.find({ 2, 0, 0 }), 2);
    // Index 1 removes (1, 0, 0); the index -1 is ignored.
    points.removeAt(1).removeAt(-1);
    EXPECT_EQ(points, (AcGePoint3dArray { { 0, 0, 0 }, { 2, 0, 0 } }));
    EXPECT_EQ(points.find({ 1, 0, 0 }), -1);
    points.setLogicalLength(0);
    EXPECT_TRUE(points.isEmpty());
}
