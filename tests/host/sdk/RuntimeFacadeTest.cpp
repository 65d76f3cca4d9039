// The runtime as modules see it: the system registry, run-time classes, the dynamic linker, documents, registry and files.
#include "host/db/Database.h"
#include "host/rx/ApplicationManager.h"
#include "host/rx/Runtime.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcRxDynamicLinker.h"
#include "host/sdk/HostFiles.h"
#include "host/sdk/HostRegistry.h"
#include "host/sdk/RuntimeServices.h"
#include "tests/host/base/TemporaryFolder.h"
#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(RuntimeFacade, SystemRegistryEntriesAreCheckedByClassBeforeUse)
{
    // Turns a bare module name into a path in the folder of test modules.
    rx::ApplicationManager applications([](std::string_view name) { return module_folder() + "/" + std::string(name); });
    AcRxDynamicLinker linker(applications);
    AcRxDictionary other;
    // Null because the name held nothing before; the registry hands back the entry that a new one
    // displaces.
    EXPECT_EQ(acrxSysRegistry()->atPut("DynamicLinker", &linker), nullptr);
    acrxSysRegistry()->atPut("NotALinker", &other);

    EXPECT_EQ(acrxDynamicLinker, &linker);
    EXPECT_TRUE(linker.isKindOf(AcRxObject::desc()));
    EXPECT_FALSE(other.isKindOf(AcRxDynamicLinker::desc()));
    // An entry of the wrong class and a missing entry both cast to null, so a caller needs only
    // one check before using the result.
    EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()->at("NotALinker")), nullptr);
    EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()->at("Missing")), nullptr);
    EXPECT_STREQ(linker.isA()->name(), "AcRxDynamicLinker");

    // The registry outlives this test while both objects are locals, so their entries have to go
    // before the objects do. Otherwise later lookups would reach destroyed objects.
    EXPECT_EQ(acrxSysRegistry()->remove("NotALinker"), &other);
    EXPECT_EQ(acrxSysRegistry()->remove("DynamicLinker"), &linker);
    EXPECT_FALSE(acrxSysRegistry()->has("DynamicLinker"));
}

TEST(RuntimeFacade, DynamicLinkerLoadsUnlocksAndUnloadsApplications)
{
    rx::ApplicationManager applications([](std::string_view name) { return module_folder() + "/" + std::string(name); });
    AcRxDynamicLinker linker(applications);
    // A module that offers no entry point is refused at loading.
    EXPECT_FALSE(linker.loadModule("rx_no_entry_point.arx"));
    ASSERT_TRUE(linker.loadModule("rx_probe.arx"));
    // An application is locked as soon as it is loaded, and the unload below is refused for that
    // reason. It must be unlocked by its id first.
    EXPECT_TRUE(linker.isApplicationLocked("rx_probe.arx"));
    EXPECT_FALSE(linker.unloadModule("rx_probe.arx"));

    void* const application_id = applications.find("rx_probe.arx");
    EXPECT_TRUE(linker.unlockApplication(application_id));
    EXPECT_TRUE(linker.registerAppMDIAware(application_id));
    EXPECT_FALSE(linker.unlockApplication(&linker)) << "not an application id";
    EXPECT_FALSE(linker.isApplicationLocked("rx_probe.arx"));
    // The same call that failed above succeeds once the lock is gone, and the application manager
    // then no longer lists the module.
    EXPECT_TRUE(linker.unloadModule("rx_probe.arx"));
    EXPECT_FALSE(applications.is_loaded("rx_probe.arx"));
    EXPECT_FALSE(linker.unloadModule(nullptr));
}

TEST(RuntimeFacade, DocumentManagerLocksSwitchesAndPushesResourceHandles)
{
    TemporaryFolder home;
    auto runtime = rx::Runtime::create({ module_folder(), home.path().string(), home.path().string() }).release_value();
    // The runtime alone publishes no document manager; that takes the RuntimeServices made in the
    // block below.
    EXPECT_EQ(acDocManagerPtr(), nullptr);
    {
        // The block limits the life of the services. The runtime outlives them, so the checks
        // after the block show what their destruction withdraws.
        sdk::RuntimeServices services(*runtime);
        AcApDocManager* documents = acDocManager;
        ASSERT_NE(documents, nullptr);
        // The manager is there before any document is, so modules have to expect a null current
        // document.
        EXPECT_EQ(documents->curDocument(), nullptr);
        EXPECT_NE(acrxDynamicLinker, nullptr);

        rx::Document& first = runtime->documents().open(db::Database::create_new(), "first.dxf");
        AcApDocument* current = documents->curDocument();
        ASSERT_NE(current, nullptr);
        EXPECT_STREQ(current->fileName(), "first.dxf");
        // Modules may therefore compare documents by pointer.
        EXPECT_EQ(documents->curDocument(), current) << "one facade object per document";

        EXPECT_EQ(documents->lockDocument(current, AcAp::kWrite, nullptr, nullptr, true), Acad::eOk);
        EXPECT_EQ(current->myLockMode(), AcAp::kWrite);
        EXPECT_EQ(documents->unlockDocument(current), Acad::eOk);
        // One lock allows one unlock. The second finds nothing to release and reports it instead
        // of passing silently.
        EXPECT_EQ(documents->unlockDocument(current), Acad::eInvalidInput);
        EXPECT_EQ(documents->lockDocument(nullptr), Acad::eInvalidInput);

        runtime->documents().open(db::Database::create_new(), "second.dxf");
        // Opening a document makes it the current one, and its database becomes the working
        // database without a separate call.
        EXPECT_STREQ(documents->curDocument()->fileName(), "second.dxf");
        AcDbDatabase* const second_database = documents->curDocument()->database();
        EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), second_database);
        EXPECT_EQ(documents->setCurDocument(current, AcAp::kNone, false), Acad::eOk);
        // Compares the core document behind the facade, so the switch is checked in the runtime
        // itself and not just in the facade's own record.
        EXPECT_EQ(&documents->curDocument()->coreDocument(), &first);
        EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), current->database()) << "the working database follows";
        EXPECT_FALSE(first.is_locked());
        EXPECT_EQ(documents->documentCount(), 2);

        // Only the address of this variable matters; it stands for a module's resource handle.
        int module_instance = 0;
        documents->pushResourceHandle(&module_instance);
        EXPECT_EQ(runtime->resources().current_resource_handle(), &module_instance);
        EXPECT_TRUE(documents->popResourceHandle());
        // Popping uncovers the host's own instance, which is the bottom of the stack: a further
        // pop returns false.
        EXPECT_EQ(runtime->resources().current_resource_handle(), runtime->host_instance());
        EXPECT_FALSE(documents->popResourceHandle());
    }
    EXPECT_EQ(acDocManagerPtr(), nullptr);
    EXPECT_EQ(acrxDynamicLinker, nullptr);
    // The host services object can still be asked after the services are gone, but it names no
    // working database.
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

TEST(RuntimeFacade, RegistryAndFilesGoThroughTheRunningHost)
{
    std::string text = "unchanged";
    // A failed read must leave the output string as it was; the same holds further down, when a
    // host is running.
    EXPECT_FALSE(acrxRegistryGetValue(AcRxRegistryRoot::Machine, "K", "v", text)) << "no host runs";
    EXPECT_EQ(acrxHostPath("a\\b"), "");

    TemporaryFolder home;
    std::filesystem::create_directories(home.path() / "site" / "图框" / "图签栏");
    std::ofstream(home.path() / "site" / "图框" / "图签栏" / "A3.dwg") << "x";
    // The last argument is the folder that relative host paths are resolved against, as the
    // results at the end show.
    auto runtime = rx::Runtime::create({ module_folder(), home.file("config"), home.file("site") }).release_value();
    sdk::RuntimeServices services(*runtime);

    EXPECT_TRUE(acrxRegistrySetValue(AcRxRegistryRoot::Machine, "SOFTWARE\\KORVALEN\\TOVIX\\V5", "installPath", "/opt/site"));
    // Key and value name are spelled here in another case than they were written in, and still
    // match.
    EXPECT_TRUE(acrxRegistryGetValue(AcRxRegistryRoot::Machine, "software\\korvalen\\tovix\\v5", "INSTALLPATH", text));
    EXPECT_EQ(text, "/opt/site");
    // The two roots are separate, so a value set for the machine is not found for the user. The
    // text keeps what the previous read put there.
    EXPECT_FALSE(acrxRegistryGetValue(AcRxRegistryRoot::User, "SOFTWARE\\KORVALEN\\TOVIX\\V5", "installPath", text));
    EXPECT_EQ(text, "/opt/site");

    // Backslashes become slashes and the name is matched without regard to case. The result
    // carries the spelling on disk: a3.DWG finds A3.dwg.
    EXPECT_EQ(acrxHostPath("图框\\图签栏\\a3.DWG"), home.file("site") + "/图框/图签栏/A3.dwg");
    // The names come back without their folder.
    EXPECT_EQ(acrxFindFiles("图框\\图签栏", "*.dwg"), std::vector<std::string> { "A3.dwg" });
}
