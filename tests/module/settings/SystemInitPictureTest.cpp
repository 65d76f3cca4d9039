// The SYSTEMINIT dialog as tessora-cad shows it, with its shaded buttons, against the guide's picture.
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/plot/GoldenPicture.h"
#include "tests/tools/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace app_test;

TEST(SystemInitPicture, TheDialogMatchesTheGuidesPicture)
{
    TemporaryFolder folder;
    auto const run = run_tessora_cad({ "--home", folder.file("home"), "--dialog-png", folder.file("pictures") }, "SYSTEMINIT\n@dialog 203\n@esc\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(plot::testing::matches_reference(folder.file("pictures/001-dialog-203.png"), test_tools::source_path("docs/pictures/system-init.png")));
}
