// Frames map points and vectors between the world and a UCS and back.
#include "host/base/Geometry.h"

#include <gtest/gtest.h>

using namespace base;

// Sends a point through a turned and shifted frame and back, checking the world position against
// the rotation written out by hand. It also checks that angles are brought into one turn.
TEST(Geometry, RotatedShiftedFrameRoundTrips)
{
    Frame const frame = Frame::planar({ 100, 50 }, 30 * pi / 180);
    Point3 const local { 10, 20, 3 };
    Point3 const world = frame.to_world(local);
    EXPECT_NEAR(world.x, 100 + 10 * std::cos(pi / 6) - 20 * std::sin(pi / 6), 1e-12);
    EXPECT_NEAR(world.y, 50 + 10 * std::sin(pi / 6) + 20 * std::cos(pi / 6), 1e-12);
    EXPECT_NEAR(world.z, 3, 1e-12);
    Point3 const back = frame.to_frame(world);
    EXPECT_NEAR(back.x, local.x, 1e-12);
    EXPECT_NEAR(back.y, local.y, 1e-12);
    EXPECT_NEAR(back.z, local.z, 1e-12);

    // Vectors turn but do not shift.
    Vector3 const axis = frame.to_world(Vector3 { 1, 0, 0 });
    // The origin (100, 50) must not appear in the result.
    EXPECT_NEAR(axis.x, std::cos(pi / 6), 1e-12);
    EXPECT_NEAR(axis.y, std::sin(pi / 6), 1e-12);
}

TEST(Geometry, AnglesNormaliseIntoOneTurn)
{
    EXPECT_DOUBLE_EQ(normalized_angle(-pi / 2), 1.5 * pi);
    // A full turn becomes 0, so the range excludes 2 * pi itself.
    EXPECT_DOUBLE_EQ(normalized_angle(2 * pi), 0);
    EXPECT_DOUBLE_EQ(normalized_angle(5 * pi), pi);
}
