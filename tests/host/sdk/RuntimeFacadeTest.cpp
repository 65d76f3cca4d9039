// The runtime as modules see it: the system registry, run-time classes and the dynamic linker.
#include "host/rx/ApplicationManager.h"
#include "host/sdk/AcRxDynamicLinker.h"
#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

TEST(RuntimeFacade, SystemRegistryEntriesAreCheckedByClassBeforeUse)
{
    rx::ApplicationManager applications([](std::string_view name) { return module_folder() + "/" + std::string(name); });
    AcRxDynamicLinker linker(applications);
    AcRxDictionary other;
    EXPECT_EQ(acrxSysRegistry()->atPut("DynamicLinker", &linker), nullptr);
    acrxSysRegistry()->atPut("NotALinker", &other);

    EXPECT_EQ(acrxDynamicLinker, &linker);
    EXPECT_TRUE(linker.isKindOf(AcRxObject::desc()));
    EXPECT_FALSE(other.isKindOf(AcRxDynamicLinker::desc()));
    EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()->at("NotALinker")), nullptr);
    EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()->at("Missing")), nullptr);
    EXPECT_STREQ(linker.isA()->name(), "AcRxDynamicLinker");

    EXPECT_EQ(acrxSysRegistry()->remove("NotALinker"), &other);
    EXPECT_EQ(acrxSysRegistry()->remove("DynamicLinker"), &linker);
    EXPECT_FALSE(acrxSysRegistry()->has("DynamicLinker"));
}

TEST(RuntimeFacade, DynamicLinkerLoadsUnlocksAndUnloadsApplications)
{
    rx::ApplicationManager applications([](std::string_view name) { return module_folder() + "/" + std::string(name); });
    AcRxDynamicLinker linker(applications);
    EXPECT_FALSE(linker.loadModule("rx_no_entry_point.arx"));
    ASSERT_TRUE(linker.loadModule("rx_probe.arx"));
    EXPECT_TRUE(linker.isApplicationLocked("rx_probe.arx"));
    EXPECT_FALSE(linker.unloadModule("rx_probe.arx"));

    void* const application_id = applications.find("rx_probe.arx");
    EXPECT_TRUE(linker.unlockApplication(application_id));
    EXPECT_TRUE(linker.registerAppMDIAware(application_id));
    EXPECT_FALSE(linker.unlockApplication(&linker)) << "not an application id";
    EXPECT_FALSE(linker.isApplicationLocked("rx_probe.arx"));
    EXPECT_TRUE(linker.unloadModule("rx_probe.arx"));
    EXPECT_FALSE(applications.is_loaded("rx_probe.arx"));
    EXPECT_FALSE(linker.unloadModule(nullptr));
}
