// The runtime keeps its stores in the configuration folder and finds modules by name or by path.
#include "host/rx/Runtime.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace rx;

// Creates a Runtime on temporary folders and checks that its parts work together: two separate
// stores kept as files, an application manager that finds modules, and a resource locator that
// follows their unloading. The first runtime is destroyed before the second is created on the same
// folders, so the values must have come from the files.
TEST(Runtime, StoresLiveInTheConfigurationFolderAndSurviveARestart)
{
    TemporaryFolder home;
    RuntimeFolders const folders { module_folder(), home.file("config/tessora"), home.path().string() };
    {
        auto runtime = Runtime::create(folders);
        ASSERT_FALSE(runtime.is_error()) << runtime.error().message();
        ASSERT_FALSE(runtime.value()->machine_registry().set_value("SOFTWARE\\KORVALEN\\TOVIX\\V5", "installPath", "/opt/site").is_error());
        ASSERT_FALSE(runtime.value()->user_store().set_value("Dialogs", "frame", "A1").is_error());
    }
    EXPECT_TRUE(std::filesystem::exists(home.file("config/tessora/registry.ini")));
    EXPECT_TRUE(std::filesystem::exists(home.file("config/tessora/user.ini")));
    auto runtime = Runtime::create(folders).release_value();
    EXPECT_EQ(runtime->machine_registry().value("SOFTWARE\\KORVALEN\\TOVIX\\V5", "installPath"), "/opt/site");
    EXPECT_EQ(runtime->machine_registry().value("Dialogs", "frame"), std::nullopt) << "the two stores are apart";
    EXPECT_EQ(runtime->user_store().value("Dialogs", "frame"), "A1");
}

TEST(Runtime, ModulesLoadByBareNameFromTheModuleFolderOrByPlatformPath)
{
    TemporaryFolder home;
    // The root serves as the third folder here; the module given by path below is named in full
    // and does not depend on it.
    auto runtime = Runtime::create({ module_folder(), home.path().string(), "/" }).release_value();
    EXPECT_FALSE(runtime->applications().load("rx_probe.arx").is_error());
    // The backslash and the capitals need translating before the file is found. The application
    // keeps the file name as typed, while the library's path has the spelling on disk.
    auto by_path = runtime->applications().load(module_folder() + "\\RX_REFUSES_UNLOAD.ARX");
    ASSERT_FALSE(by_path.is_error()) << by_path.error().message();
    EXPECT_EQ(by_path.value()->file_name, "RX_REFUSES_UNLOAD.ARX");
    EXPECT_EQ(by_path.value()->library.path(), module_folder() + "/rx_refuses_unload.arx");

    // Kept before the unload because the application is gone afterwards.
    ModuleInstance const instance = by_path.value()->library.instance();
    runtime->resources().add_extension_module(instance);
    runtime->resources().add_resource(instance, ResourceKind::Dialog, 205, "template");
    // Nothing here tells the locator to forget the module; the runtime itself must pass the
    // detachment on.
    runtime->applications().unload_all();
    EXPECT_FALSE(runtime->resources().find(ResourceKind::Dialog, 205)) << "an unloaded module's resources go with it";
}
