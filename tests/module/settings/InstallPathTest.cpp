// The installation folder from the registry value: the final backslash, an empty value, none.
#include "module/settings/InstallPath.h"

#include "host/sdk/HostRegistry.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

#include <optional>

using namespace module_test;
using db::testing::DrawingBuilder;

// Records a folder in the registry, asks GetInstallPath for it and compares both the return value
// and the path. An empty value still counts as found and becomes a lone backslash, while a missing
// one returns 0 and keeps the caller's text.
TEST(InstallPath, TheRecordedFolderEndsInABackslashAndAMissingValueLeavesThePath)
{
    struct Case {
        std::optional<char const*> recorded;
        int found;
        char const* path;
    };
    Case const cases[] = {
        { "D:\\Site", 1, "D:\\Site\\" },
        { "D:\\Site\\", 1, "D:\\Site\\" },
        { "", 1, "\\" },
        { std::nullopt, 0, "as passed" },
    };
    for (Case const& c : cases) {
        // A new host for each row keeps values recorded by earlier rows away from the last one,
        // which expects none.
        ModuleHost host("", DrawingBuilder {}.build());
        if (c.recorded) {
            ASSERT_TRUE(acrxRegistrySetValue(AcRxRegistryRoot::Machine, "SOFTWARE\\KORVALEN\\TOVIX\\V5", "installPath", *c.recorded));
        }
        std::string path = "as passed";
        EXPECT_EQ(GetInstallPath(path), c.found) << c.path;
        EXPECT_EQ(path, c.path);
    }
}
