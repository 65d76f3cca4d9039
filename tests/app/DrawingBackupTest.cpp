// A save over a drawing keeps the old file as NAME.bak, by a copy that replaces a link standing
// at the backup's name instead of writing through it.
#include "host/app/DrawingBackup.h"

#include "host/db/Database.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Saves a fresh database over files in a temporary folder and reads the results back as raw bytes,
// so the checks see what is really on disk. The helpers work in binary mode, and a file that
// cannot be opened reads as empty text, which fails the comparisons that follow.
std::string contents(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void write(std::string const& path, std::string const& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(DrawingBackup, TheBackupReplacesTheExtension)
{
    // The last extension alone goes, whatever its case: plan.v2.DXF becomes plan.v2.bak, while
    // plan, which has none, gains .bak.
    EXPECT_EQ(app::backup_path("site/plan.dxf"), "site/plan.bak");
    EXPECT_EQ(app::backup_path("plan"), "plan.bak");
    EXPECT_EQ(app::backup_path("plan.v2.DXF"), "plan.v2.bak");
}

TEST(DrawingBackup, KeepsTheReplacedFileAndLeavesWhatAnOldBackupLinkedTo)
{
    TemporaryFolder folder;
    std::string const plan = folder.file("plan.dxf");
    std::string const elsewhere = folder.file("elsewhere.txt");
    write(plan, "previous drawing");
    write(elsewhere, "not to be touched");
    // The link has to stand before the save. A backup written through it would overwrite
    // elsewhere.txt and leave the link in place.
    std::filesystem::create_symlink(elsewhere, folder.file("plan.bak"));

    auto const database = db::Database::create_new();
    ASSERT_FALSE(app::save_keeping_backup(*database, plan, {}).is_error());
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file("plan.bak")));
    EXPECT_EQ(contents(folder.file("plan.bak")), "previous drawing");
    EXPECT_EQ(contents(elsewhere), "not to be touched");
    // The old text had no AC1015, so finding it shows that the new drawing was written.
    EXPECT_NE(contents(plan).find("AC1015"), std::string::npos);
}

TEST(DrawingBackup, ANewFileHasNoBackup)
{
    TemporaryFolder folder;
    auto const database = db::Database::create_new();
    ASSERT_FALSE(app::save_keeping_backup(*database, folder.file("new.dxf"), {}).is_error());
    EXPECT_FALSE(std::filesystem::exists(folder.file("new.bak")));
}

}
