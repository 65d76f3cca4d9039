// tessora-cad --setup: the installation folder laid out and recorded where the add-on finds it.
#include "tests/app/RunProgram.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace app_test;

// Runs the program three times on one temporary home: a first setup, a repeat on the same folder,
// and a call with two folders. The first must create both title block folders and write the
// registry entry, the repeat must create nothing and keep a drawing placed in between, and the
// last must be refused.
TEST(SetupProgram, LaysOutTheTitleBlockFoldersAndRecordsTheFolderOnce)
{
    TemporaryFolder folder;
    std::string const site = folder.file("site");
    auto const first = run_tessora_cad({ "--home", folder.file("home"), "--setup", site + "/" });
    ASSERT_EQ(first.status, 0) << first.err;
    for (char const* below : { "/图框/图签栏", "/图框/会签栏" }) {
        EXPECT_TRUE(std::filesystem::is_directory(site + below)) << below;
        EXPECT_NE(first.out.find("created " + site + below + "\n"), std::string::npos) << first.out;
    }
    // The folder was passed with a final slash, but the file and the printed line hold it without
    // one.
    std::string const recorded = "[SOFTWARE\\KORVALEN\\TOVIX\\V5]\ninstallPath=" + site + "\n";
    EXPECT_NE(read_file(folder.file("home/registry.ini")).find(recorded), std::string::npos);
    EXPECT_NE(first.out.find("recorded SOFTWARE\\KORVALEN\\TOVIX\\V5 installPath = " + site + "\n"), std::string::npos) << first.out;

    // Run again: the folders and a drawing put there stay as they are.
    write_file(site + "/图框/图签栏/A3.dwg", "drawing");
    auto const again = run_tessora_cad({ "--home", folder.file("home"), "--setup", site });
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out.find("created"), std::string::npos) << again.out;
    EXPECT_EQ(read_file(site + "/图框/图签栏/A3.dwg"), "drawing");

    // Two folders end with status 2 and a message that gives the count.
    auto const two = run_tessora_cad({ "--home", folder.file("home"), "--setup", site, folder.file("other") });
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.err.find("--setup takes one installation folder; 2 were given"), std::string::npos) << two.err;
}
