// Named site coordinate systems in the UCS table, and the current UCS as the add-on reads it.
#include "helper/ArxTransClass.h"
#include "helper/ArxUCS.h"
#include "tests/helper/HelperSession.h"

#include "host/db/SymbolRecord.h"
#include "host/db/UcsRecord.h"

#include <numbers>

using db::testing::DrawingBuilder;

TEST(HelperUcs, SystemsAreStoredAsOriginsAndAnglesInDegrees)
{
    DrawingBuilder builder;
    // The builder takes radians, so this system starts at 90 degrees. The call below must replace
    // both its origin and its angle.
    builder.ucs("A1-B1", { 100, 50 }, std::numbers::pi / 2);
    HelperSession session(builder);

    // The helper takes degrees. The second angle lies just below a full turn and must be read back
    // as it is, not rounded to 0.
    ASSERT_TRUE(ArxUCS::Arx_setAllCoordinate({ "a1-b1", "A2-B2" }, { { 10, 20 }, { -5, 7 } }, { 30, 359.9999999 }));
    db::UcsRecord const* replaced = session.drawing().ucs_table().find("A1-B1");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->name(), "A1-B1") << "the UCS of the same name takes the new values";
    // At 30 degrees the x axis is (cos 30, sin 30) and the y axis is (-sin 30, cos 30), which
    // gives sqrt(3) / 2 and -0.5.
    EXPECT_NEAR(replaced->frame.x_axis.x, std::sqrt(3) / 2, 1e-12);
    EXPECT_NEAR(replaced->frame.y_axis.x, -0.5, 1e-12);
    EXPECT_EQ(replaced->frame.origin, base::Point3(10, 20, 0));

    ArxStringArray names;
    AcGePoint3dArray origins;
    AcGeDoubleArray angles;
    ASSERT_TRUE(ArxUCS::Arx_getAllCoordinate(names, origins, angles));
    EXPECT_EQ(names, (ArxStringArray { "A1-B1", "A2-B2" }));
    EXPECT_EQ(origins, (AcGePoint3dArray { { 10, 20, 0 }, { -5, 7, 0 } }));
    ASSERT_EQ(angles.length(), 2);
    EXPECT_NEAR(angles[0], 30, 1e-9);
    EXPECT_NEAR(angles[1], 359.9999999, 1e-9);

    EXPECT_FALSE(ArxUCS::Arx_setAllCoordinate({ "A3-B3" }, {}, { 0 })) << "lists of different lengths";
    EXPECT_TRUE(ArxUCS::Arx_DelCoordinate({ "a2-b2" }));
    // The system is already gone, so deleting it a second time fails.
    EXPECT_FALSE(ArxUCS::Arx_DelCoordinate({ "A2-B2" }));
    AcGePoint2dArray flat;
    ASSERT_TRUE(ArxUCS::Arx_getAllCoordinate(names, flat, angles));
    EXPECT_EQ(names, (ArxStringArray { "A1-B1" }));
    EXPECT_EQ(flat, (AcGePoint2dArray { { 10, 20 } }));
}

TEST(HelperUcs, CurrentAxisAngleAndPointConversions)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    EXPECT_EQ(ArxUCS::Arx_getcCoordinateXangle(), 0);
    struct Case {
        double angle;
        double expected;
    };
    // The current angle is in radians, unlike the stored ones, and runs from 0 up to a full turn:
    // a quarter turn back gives three quarters forward. Adding a full turn to -1e-17 would round
    // to exactly 2 pi, so such a tiny negative angle has to give 0.
    for (Case c : { Case { std::numbers::pi / 2, std::numbers::pi / 2 }, { -std::numbers::pi / 2, 3 * std::numbers::pi / 2 }, { -1e-17, 0 } }) {
        session.drawing().header().ucs.frame = base::Frame::planar({ 100, 50 }, c.angle);
        EXPECT_NEAR(ArxUCS::Arx_getcCoordinateXangle(), c.expected, 1e-12) << c.angle;
    }
    session.drawing().header().ucs.frame = base::Frame::planar({ 100, 50 }, std::numbers::pi / 2);
    AcGePoint3d const world = ArxTransClass::Arx_UcsToWcsPoint({ 10, 0, 0 });
    // After a quarter turn the UCS x axis points along world y, so 10 along it from the origin
    // (100, 50) is (100, 60).
    EXPECT_TRUE(world.isEqualTo({ 100, 60, 0 }, 1e-12));
    EXPECT_TRUE(ArxTransClass::Arx_WcsToUcsPoint(world).isEqualTo({ 10, 0, 0 }, 1e-12));
}
