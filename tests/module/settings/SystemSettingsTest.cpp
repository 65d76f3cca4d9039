// The settings record: defaults, 16-bit storage, short and long records.
#include "module/settings/SystemSettings.h"

#include "helper/ArxDistionary.h"
#include "host/sdk/Resbuf.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Writes the settings record, through WriteSystemSettings or as a hand-built chain, and reads it
// back as one comparable value of return code, scale and height. All of it works on the drawing of
// the running ModuleHost, so each test constructs one first. Later stores in a test replace the
// record of the earlier ones.
struct Settings {
    int found;
    int scale;
    int height;
    bool operator==(Settings const&) const = default;
};

Settings read_settings()
{
    // Starting at -1 shows whether the call filled both values: an untouched one would match
    // neither a default nor a stored number.
    Settings settings { 0, -1, -1 };
    settings.found = ReadSystemSettings(settings.scale, settings.height);
    return settings;
}

// Bypasses WriteSystemSettings to store records of other lengths than the two items it writes.
void store_record(ResbufChain data)
{
    ASSERT_TRUE(ArxDistionary::Arx_AddNamedObjDict(kSystemSettingsDictionary, kSystemSettingsRecord, data.get()));
}

}

TEST(SystemSettings, ANewDrawingReadsTheDefaultsAndAWriteCreatesTheRecord)
{
    ModuleHost host("", DrawingBuilder {}.build());
    // The return code is 0, yet both values are filled with the defaults; a caller can use them
    // without checking the code.
    EXPECT_EQ(read_settings(), (Settings { 0, 1000, 5 }));
    EXPECT_EQ(WriteSystemSettings(1000, 5), 1);
    EXPECT_EQ(read_settings(), (Settings { 1, 1000, 5 }));

    ResbufChain data;
    ASSERT_TRUE(ArxDistionary::Arx_ReadNamedObjDict("系统初始化", "比例字高", data));
    ASSERT_TRUE(data && data->rbnext);
    EXPECT_EQ(data->restype, 70);
    EXPECT_EQ(data->rbnext->restype, 70);
    EXPECT_EQ(data->rbnext->rbnext, nullptr);
}

TEST(SystemSettings, ValuesKeepTheirLowSixteenBitsAndALaterWriteReplacesTheRecord)
{
    ModuleHost host("", DrawingBuilder {}.build());
    ASSERT_EQ(WriteSystemSettings(50000, 70000), 1);
    // 50000 - 65536 = -15536, and 70000 - 65536 = 4464.
    EXPECT_EQ(read_settings(), (Settings { 1, -15536, 4464 }));
    ASSERT_EQ(WriteSystemSettings(500, 3), 1);
    EXPECT_EQ(read_settings(), (Settings { 1, 500, 3 }));
}

TEST(SystemSettings, ShortAndLongRecordsFillWhatTheyHoldAndTheDefaultsTheRest)
{
    ModuleHost host("", DrawingBuilder {}.build());
    store_record(acutBuildList(70, 250, 0));
    EXPECT_EQ(read_settings(), (Settings { 1, 250, 5 }));
    // The third item, 9, is ignored.
    store_record(acutBuildList(70, 200, 70, 8, 70, 9, 0));
    EXPECT_EQ(read_settings(), (Settings { 1, 200, 8 }));
    // An xrecord without data counts as no record.
    store_record(nullptr);
    EXPECT_EQ(read_settings(), (Settings { 0, 1000, 5 }));
}
