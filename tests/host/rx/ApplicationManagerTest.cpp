// Loading and unloading applications through the real loader, with modules built for the test.
#include "host/rx/ApplicationManager.h"
#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace rx;

namespace {

// Drives an ApplicationManager against real shared libraries and watches it from two sides: the
// detach callback gives the order in which modules go, and the probe's own log gives the messages
// it received. The finder turns a bare file name into a path in the module folder. A loaded
// application starts locked, so a test must unlock it before a plain unload can reach the module.
// The modules live in the test process, so their mapping and the probe's log can carry over from
// one test to the next.
ApplicationManager::ModuleFinder in_module_folder()
{
    return [](std::string_view name) { return module_folder() + "/" + std::string(name); };
}

// What the probe module recorded since it was mapped; empty when it is not mapped.
std::string probe_log(char const* file_name)
{
    // RTLD_NOLOAD yields a handle only if the library is already mapped, so asking for the log
    // never loads the module. A handle obtained this way still counts as a reference and has to be
    // closed, or the module would stay mapped after its unload.
    void* handle = ::dlopen((module_folder() + "/" + file_name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return {};
    auto log = reinterpret_cast<char const* (*)()>(::dlsym(handle, "probeLog"));
    // The text is copied before the handle is closed, because the returned pointer belongs to the
    // module.
    std::string text = log();
    ::dlclose(handle);
    return text;
}

}

// The first unload is refused by the lock and must leave the module untouched; the second, after
// unlocking, goes through.
TEST(ApplicationManager, LoadAttachesThenInitialisesAndUnloadReversesIt)
{
    ApplicationManager manager(in_module_folder());
    std::vector<ModuleInstance> detached;
    manager.on_module_detached = [&](ModuleInstance instance) { detached.push_back(instance); };

    auto loaded = manager.load("rx_probe.arx");
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    Application* application = loaded.value();
    EXPECT_EQ(probe_log("rx_probe.arx"), "attach;message 1;");
    EXPECT_TRUE(manager.is_loaded("RX_PROBE.ARX"));
    EXPECT_TRUE(application->locked);

    auto refused = manager.unload("rx_probe.arx");
    ASSERT_TRUE(refused.is_error());
    EXPECT_EQ(refused.error().message(), "cannot unload rx_probe.arx: the application is locked");

    // Read while the application is still loaded, for comparison after the unload.
    ModuleInstance const instance = application->library.instance();
    ASSERT_TRUE(manager.set_locked(application, false));
    ASSERT_TRUE(manager.register_mdi_aware(application));
    EXPECT_TRUE(application->mdi_aware);
    // The log is read before the module is unmapped, from inside the detach notification.
    std::string log_at_detach;
    // This replaces the first callback. The log it reads already ends in "detach;", so the
    // notification comes after the module's last message but while the library is still mapped.
    manager.on_module_detached = [&](ModuleInstance gone) {
        detached.push_back(gone);
        log_at_detach = probe_log("rx_probe.arx");
    };
    EXPECT_FALSE(manager.unload("rx_probe.arx").is_error());
    EXPECT_EQ(log_at_detach, "attach;message 1;message 2;detach;");
    // A single entry shows that the refused unload sent no notification.
    EXPECT_EQ(detached, std::vector<ModuleInstance> { instance });
    EXPECT_FALSE(manager.is_loaded("rx_probe.arx"));
}

// Loading can fail at different stages, from a file that cannot be opened to a module that fails
// while initialising, and in each case no application may stay behind.
TEST(ApplicationManager, RefusesLibrariesThatAreNotApplicationsOfThisInterface)
{
    struct Case {
        char const* file_name;
        char const* message_part;
    };
    Case const cases[] = {
        { "rx_no_entry_point.arx", "is not an application module: it does not export acrxEntryPoint" },
        { "rx_borrows_entry_point.arx", "is not an application module: it does not export acrxEntryPoint" },
        { "rx_old_api.arx", "was built for interface version 14; this host implements version 15" },
        { "rx_init_fails.arx", "failed to initialise and was unloaded" },
        { "no_such_module.arx", "cannot load" },
    };
    // One manager serves all the cases, so anything left over from one of them would show in the
    // final check of the list.
    ApplicationManager manager(in_module_folder());
    for (auto const& test : cases) {
        auto result = manager.load(test.file_name);
        ASSERT_TRUE(result.is_error()) << test.file_name;
        EXPECT_NE(result.error().message().find(test.message_part), std::string::npos) << result.error().message();
        EXPECT_FALSE(manager.is_loaded(test.file_name)) << test.file_name;
    }
    EXPECT_TRUE(manager.applications().empty());
}

TEST(ApplicationManager, ApplicationThatRefusesUnloadStaysLoadedUntilExit)
{
    ApplicationManager manager(in_module_folder());
    auto probe = manager.load("rx_probe.arx");
    auto refusing = manager.load("rx_refuses_unload.arx");
    ASSERT_FALSE(probe.is_error());
    ASSERT_FALSE(refusing.is_error());
    // Without unlocking, the manager would refuse because of the lock and the module would never
    // be asked.
    manager.set_locked(refusing.value(), false);
    auto refused = manager.unload("rx_refuses_unload.arx");
    ASSERT_TRUE(refused.is_error());
    EXPECT_EQ(refused.error().message(), "rx_refuses_unload.arx refused to unload");
    EXPECT_TRUE(manager.is_loaded("rx_refuses_unload.arx"));

    auto again = manager.load("rx_probe.arx");
    ASSERT_TRUE(again.is_error());
    EXPECT_EQ(again.error().message(), "rx_probe.arx is already loaded");

    // Taken before unload_all, which empties the list of applications. The failed second load of
    // the probe does not change the order.
    std::vector<ModuleInstance> const newest_first { refusing.value()->library.instance(), probe.value()->library.instance() };
    std::vector<ModuleInstance> detached;
    manager.on_module_detached = [&](ModuleInstance instance) { detached.push_back(instance); };
    // Neither the probe's lock nor the other module's refusal holds back unload_all; both are
    // detached, the last loaded first.
    manager.unload_all();
    EXPECT_EQ(detached, newest_first);
    EXPECT_TRUE(manager.applications().empty());
}

// Loading rx_links_probe.arx maps the probe as a library it depends on. The manager must go by
// what it loaded itself, not by what the process has mapped.
TEST(ApplicationManager, ALibraryMappedByAnotherModuleIsNotLoadedUntilLoadedItself)
{
    // Other tests may have mapped the probe before; only what this test adds to its log counts.
    std::string const earlier = probe_log("rx_probe.arx");
    ApplicationManager manager(in_module_folder());
    ASSERT_FALSE(manager.load("rx_links_probe.arx").is_error());
    EXPECT_TRUE(manager.is_loaded("rx_links_probe.arx"));
    EXPECT_FALSE(manager.is_loaded("rx_probe.arx")) << "mapped as a library, not loaded as an application";
    EXPECT_EQ(probe_log("rx_probe.arx"), earlier) << "its entry points have not run";

    auto loaded = manager.load("rx_probe.arx");
    ASSERT_FALSE(loaded.is_error()) << loaded.error().message();
    // The probe gets its messages although it was mapped before, so load does not take a mapped
    // library for an initialised one.
    EXPECT_EQ(probe_log("rx_probe.arx"), earlier + "attach;message 1;");
    EXPECT_EQ(manager.applications().size(), 2u);
}
