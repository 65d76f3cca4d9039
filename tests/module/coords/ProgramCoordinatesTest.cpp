// SETCOORDINATE in tessora-cad as a user runs it: the systems, the counter and the current UCS
// in the saved DXF as ezdxf reads them, and a second run on that file.
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/tools/DxfChecks.h"

#include <gtest/gtest.h>

using namespace app_test;

TEST(ProgramCoordinates, SystemsCounterAndCurrentUcsReachTheSavedDrawing)
{
    TemporaryFolder folder;
    std::string const first = folder.file("first.dxf");
    std::string const second = folder.file("second.dxf");
    auto const created = run_tessora_cad({ "--home", folder.file("home"), "-o", first },
        "SETCOORDINATE\n@dialog 205\n@click 219\n@dialog 206\n@click 224\n100,200\n@text 227 10\n@text 228 20\n@text 230 30\n@click 1\n"
        "@dialog 205\n@click 221\n@click 1\n");
    ASSERT_EQ(created.status, 0) << created.err;
    EXPECT_NE(created.out.find("设置坐标:"), std::string::npos) << created.out;
    auto const check = test_tools::ezdxf_check(first);
    EXPECT_TRUE(check.clean()) << check.output;
    auto const dump = test_tools::site_systems_dump(first);
    ASSERT_TRUE(dump.clean()) << dump.output;
    EXPECT_EQ(dump.output, "UCSNAME A0-B0\nUCS A0-B0 101.3397 177.6795 0.0000 30.0000\nCOUNTER 70=1\n");

    // The next run proposes A1-B1, its 90 degrees typed against the current A0-B0 at 30; X-Y
    // becomes current, after which A0-B0 may go.
    auto const changed = run_tessora_cad({ "--home", folder.file("home"), "-o", second, first },
        "SETCOORDINATE\n@dialog 205\n@click 219\n@dialog 206\n@text 225 -5\n@text 226 7.5\n@text 230 90\n@click 1\n"
        "@dialog 205\n@choose 218 X-Y\n@click 221\n@choose 218 A0-B0\n@click 220\n@answer yes\n@click 1\n");
    ASSERT_EQ(changed.status, 0) << changed.err;
    auto const recheck = test_tools::ezdxf_check(second);
    EXPECT_TRUE(recheck.clean()) << recheck.output;
    auto const redump = test_tools::site_systems_dump(second);
    ASSERT_TRUE(redump.clean()) << redump.output;
    EXPECT_EQ(redump.output, "UCSNAME \nUCS A1-B1 -5.0000 7.5000 0.0000 120.0000\nCOUNTER 70=2\n");
}
