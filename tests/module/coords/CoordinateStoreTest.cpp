// The coordinate-system store on small drawings: the naming counter's 16 bits, the current
// system's name, and the systems through a save, a load in both forms and a deletion.
#include "module/coords/CoordinateStore.h"

#include "host/db/Dictionary.h"
#include "host/db/Xrecord.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace module_test;
using db::testing::DrawingBuilder;

// Calls the store's functions directly on drawings built in memory, without running a command. The
// functions take no drawing argument and work on the one owned by the ModuleHost, so a test that
// touches the drawing makes its host first. Values go in through a write or save and come back
// through the matching read or load. One test looks up the dictionary record itself, to pin down
// the form in which the counter is stored.
TEST(CoordinateStore, TheCounterIsZeroWithoutItsRecordAndKeepsSixteenSignedBits)
{
    ModuleHost host("", DrawingBuilder {}.build());
    int counter = -1;
    ReadCoordinateCounter(counter);
    EXPECT_EQ(counter, 0);

    struct Case {
        int written;
        int read;
    };
    // Values outside 16 signed bits wrap by 65536: 32768 - 65536 = -32768, 65541 - 65536 = 5 and
    // -32769 + 65536 = 32767.
    Case const cases[] = { { 1, 1 }, { 32767, 32767 }, { 32768, -32768 }, { 65541, 5 }, { -1, -1 }, { -32769, 32767 } };
    for (Case const& c : cases) {
        WriteCoordinateCounter(c.written);
        ReadCoordinateCounter(counter);
        EXPECT_EQ(counter, c.read) << c.written;
    }
}

TEST(CoordinateStore, TheCounterRecordIsAnXrecordOfOneInt16)
{
    auto drawing = DrawingBuilder {}.xrecord("jy_zbx_dict", "jy_zbx_num_xrec", { db::TypedValue::integer(70, 12).value() }).build();
    ModuleHost host("", std::move(drawing));
    int counter = 0;
    ReadCoordinateCounter(counter);
    EXPECT_EQ(counter, 12);

    WriteCoordinateCounter(40000);
    db::Database& database = host.drawing();
    auto const* dictionary = database.lookup_as<db::Dictionary>(database.named_objects(), "jy_zbx_dict");
    ASSERT_NE(dictionary, nullptr);
    auto const* record = database.lookup_as<db::Xrecord>(*dictionary, "jy_zbx_num_xrec");
    ASSERT_NE(record, nullptr);
    // 40000 does not fit 16 signed bits, so the record holds 40000 - 65536 = -25536, under group
    // code 70 and with nothing after it.
    EXPECT_EQ(record->values, (db::TypedValues { db::TypedValue::integer(70, 40000 - 65536).value() }));
}

TEST(CoordinateStore, NamesPutTheCounterInTwice)
{
    struct Case {
        int counter;
        char const* name;
    };
    Case const cases[] = { { 0, "A0-B0" }, { 3, "A3-B3" }, { 32767, "A32767-B32767" }, { -32768, "A-32768-B-32768" } };
    for (Case const& c : cases)
        EXPECT_EQ(CoordinateSystemName(c.counter), c.name);
}

TEST(CoordinateStore, TheCurrentNameIsTheUcsNameAndAnUnnamedUcsIsTheWorld)
{
    struct Case {
        char const* current; // made current by name; null keeps the world
        char const* name;
    };
    Case const cases[] = { { nullptr, "X-Y" }, { "A2-B2", "A2-B2" }, { "x-y", "x-y" } };
    for (Case const& c : cases) {
        auto drawing = DrawingBuilder {}.ucs("A2-B2", { 10, 20 }, 0.5).ucs("x-y", { 1, 1 }).build();
        // The header takes the name and the frame of the table entry, and it is set before the
        // drawing moves into the host.
        if (c.current)
            drawing->header().ucs = { c.current, drawing->ucs_table().find(c.current)->frame };
        ModuleHost host("", std::move(drawing));
        CString name;
        GetCurrentCoordinateName(name);
        EXPECT_EQ(name, c.name);
    }
}

TEST(CoordinateStore, SavedSystemsLoadInBothFormsAndDeletedOnesAreGone)
{
    ModuleHost host("", DrawingBuilder {}.ucs("OLD", { 5, 5 }, std::numbers::pi / 2).build());
    // OLD is already in the table at 5,5. Saving it again replaces its origin and keeps its place,
    // which is why it loads first although it is passed second.
    SaveCoordinateSystems({ "A0-B0", "OLD", "A1-B1" }, { { 100, 200 }, { -3, 4 }, { 0.5, 0 } }, { 30, 90, 359.5 });

    ArxStringArray names;
    AcGePoint2dArray origins;
    AcGeDoubleArray angles;
    LoadCoordinateSystems(names, origins, angles);
    ASSERT_EQ(names, (ArxStringArray { "OLD", "A0-B0", "A1-B1" })) << "the same name takes the new values";
    EXPECT_EQ(origins, (AcGePoint2dArray { { -3, 4 }, { 100, 200 }, { 0.5, 0 } }));
    ASSERT_EQ(angles.length(), 3);
    EXPECT_NEAR(angles[0], 90, 1e-9);
    EXPECT_NEAR(angles[1], 30, 1e-9);
    EXPECT_NEAR(angles[2], 359.5, 1e-9);

    ArxStringArray names3d;
    AcGePoint3dArray origins3d;
    AcGeDoubleArray angles3d;
    LoadCoordinateSystems(names3d, origins3d, angles3d);
    EXPECT_EQ(names3d, names);
    EXPECT_EQ(origins3d, (AcGePoint3dArray { { -3, 4, 0 }, { 100, 200, 0 }, { 0.5, 0, 0 } }));

    // a0-b0 removes A0-B0, so deletion matches names without regard to case. The arrays of the
    // first load are passed in again and end with one entry, so a load replaces what they held.
    DeleteCoordinateSystems({ "a0-b0", "OLD" });
    LoadCoordinateSystems(names, origins, angles);
    EXPECT_EQ(names, (ArxStringArray { "A1-B1" }));
    EXPECT_EQ(origins, (AcGePoint2dArray { { 0.5, 0 } }));
}
