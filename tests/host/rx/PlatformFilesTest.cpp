// Platform paths reach the files they name on a case-sensitive file system.
#include "host/rx/PlatformFiles.h"
#include "host/base/Wildcard.h"
#include "tests/host/base/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace rx;
namespace fs = std::filesystem;

namespace {

// Checks how PlatformFiles maps backslash paths to host paths and lists folders by pattern, on a
// small tree built anew for each test. The folder "site" serves as the current folder, so relative
// paths start there. The tree holds names that differ in case and a directory whose name looks
// like a drawing, to show that only regular files are listed. The member m_root refers into
// m_folder and must stay declared after it, since members are initialised in that order.
class PlatformFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(m_root / "site" / "图框" / "图签栏");
        for (char const* name : { "A1.dwg", "b2.DWG", "notes.txt" })
            std::ofstream(m_root / "site" / "图框" / "图签栏" / name) << "x";
        fs::create_directories(m_root / "site" / "图框" / "图签栏" / "folder.dwg");
    }
    TemporaryFolder m_folder;
    fs::path const& m_root { m_folder.path() };
};

}

TEST_F(PlatformFilesTest, PathsResolveFromRootOrCurrentFolderWithAsciiCaseIgnored)
{
    PlatformFiles files((m_root / "site").string());
    std::string const root = m_root.string();
    struct Case {
        std::string platform_path;
        std::string host_path;
    };
    // In order: a relative path, the same with the wrong case, a rooted path with a trailing
    // backslash that is dropped, mixed separators, a drive letter that is dropped, and a file that
    // does not exist yet and keeps the name as given.
    Case const cases[] = {
        { "图框\\图签栏\\A1.dwg", root + "/site/图框/图签栏/A1.dwg" },
        { "图框\\图签栏\\a1.DWG", root + "/site/图框/图签栏/A1.dwg" },
        { root + "\\SITE\\图框\\", root + "/site/图框" },
        { "\\" + root.substr(1) + "/site\\图框\\图签栏", root + "/site/图框/图签栏" },
        { "D:" + root + "\\site", root + "/site" },
        { "图框\\new.dxf", root + "/site/图框/new.dxf" },
    };
    for (auto const& test : cases)
        EXPECT_EQ(files.to_host_path(test.platform_path), test.host_path) << test.platform_path;
}

TEST_F(PlatformFilesTest, FindFilesListsMatchingRegularFilesSorted)
{
    PlatformFiles files((m_root / "site").string());
    EXPECT_EQ(files.find_files("图框\\图签栏", "*.dwg"), (std::vector<std::string> { "A1.dwg", "b2.DWG" }));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_EQ(files.find_files("图框\\会签栏", "*.dwg"), std::vector<std::string> {});
    EXPECT_EQ(files.find_files("\\图框\\图签栏", "*.dwg"), std::vector<std::string> {}) << "a leading \\ starts at the root";
}

// On the host a backslash is an ordinary character in a file name, but to_host_path reads it as a
// separator. Listed as it stands, "..\..\..\secret.dwg" would climb from the folder to m_root and
// reach the file made there.
TEST_F(PlatformFilesTest, NamesThatWouldLeadOutOfTheirFolderAreNotListed)
{
    fs::path const folder = m_root / "site" / "图框" / "图签栏";
    std::ofstream(m_root / "secret.dwg") << "x";
    for (char const* name : { "..\\..\\..\\secret.dwg", "sub\\A1.dwg", "\\secret.dwg", "a..b.dwg", "..dwg" })
        std::ofstream(folder / name) << "x";
    PlatformFiles files((m_root / "site").string());
    auto const names = files.find_files("图框\\图签栏", "*.dwg");
    // Names with a backslash are left out. Two dots inside a longer name are harmless, as they are
    // no path component of their own. The order is by byte: dot, capitals, small letters.
    EXPECT_EQ(names, (std::vector<std::string> { "..dwg", "A1.dwg", "a..b.dwg", "b2.DWG" }));
    for (auto const& name : names)
        EXPECT_EQ(fs::path(files.to_host_path("图框\\图签栏\\" + name)).parent_path(), folder) << name;
}

TEST(FilePattern, StarsQuestionMarksAndCase)
{
    struct Case {
        char const* name;
        char const* pattern;
        bool matches;
    };
    // In the last case the star must try again: "ab" matches at the start of "abcabd", "c" does
    // not, and the match is found three characters later.
    Case const cases[] = {
        { "A1.dwg", "*.dwg", true },
        { "A1.DWG", "*.dwg", true },
        { "A1.dwg.bak", "*.dwg", false },
        { "a.b.dwg", "*.*", true },
        { "图签.dwg", "??.dwg", true },
        { "图签.dwg", "?.dwg", false },
        { "x", "*", true },
        { "", "?", false },
        { "abcabd", "*abd", true },
    };
    for (auto const& test : cases)
        EXPECT_EQ(base::matches_wildcard(test.name, test.pattern), test.matches) << test.name << " ~ " << test.pattern;
}
