// The dynamic linker over the runtime's application list.
#include "host/sdk/AcRxDynamicLinker.h"

#include "host/rx/ApplicationManager.h"
#include "host/rx/ModuleLibrary.h"
#include "host/sdk/AcRxEntryPoint.h"

#include <cstdio>
#include <type_traits>

// The loader calls what a module exports through these types, so they must be those the
// module's own definitions have.
static_assert(std::is_same_v<rx::ModuleEntryPoints::EntryPoint, decltype(&acrxEntryPoint)>);
static_assert(std::is_same_v<rx::ModuleEntryPoints::ApiVersion, decltype(&acrxGetApiVersion)>);
static_assert(std::is_same_v<rx::ModuleEntryPoints::ProcessNotification, decltype(&tessoraProcessAttach)>);
// Attach and detach share one function type, so both are checked against it.
static_assert(std::is_same_v<rx::ModuleEntryPoints::ProcessNotification, decltype(&tessoraProcessDetach)>);

// Gives the class its run-time descriptor with AcRxObject as parent; the cast inside the
// acrxDynamicLinker macro relies on it.
ACRX_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)

AcRxDynamicLinker::AcRxDynamicLinker(rx::ApplicationManager& applications)
    : m_applications(applications)
{
}

bool AcRxDynamicLinker::unlockApplication(void* appId) const
{
    // Locking and unlocking are one manager call with opposite flags. The method can be const
    // because the change happens in the referenced manager, not in this object.
    return m_applications.set_locked(appId, false);
}

bool AcRxDynamicLinker::lockApplication(void* appId) const
{
    return m_applications.set_locked(appId, true);
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const
{
    return m_applications.register_mdi_aware(appId);
}

bool AcRxDynamicLinker::isApplicationLocked(char const* fileName) const
{
    // A null name and a name the manager does not find both leave this null, so the answer is
    // false: a false result does not prove that the application is loaded.
    rx::Application const* application = fileName ? m_applications.find(fileName) : nullptr;
    return application && application->locked;
}

bool AcRxDynamicLinker::isApplicationLoaded(char const* fileName) const
{
    return fileName && m_applications.is_loaded(fileName);
}

bool AcRxDynamicLinker::loadModule(char const* fileName, bool, bool)
{
    if (!fileName)
        return false;
    // The result carries either success or an error with its message. The caller gets only true or
    // false, so the reason is printed here, whatever the flags say.
    auto loaded = m_applications.load(fileName);
    if (loaded.is_error())
        std::fprintf(stderr, "%s\n", loaded.error().message().c_str());
    return !loaded.is_error();
}

bool AcRxDynamicLinker::unloadModule(char const* fileName, bool)
{
    if (!fileName)
        return false;
    // Reports in the same way as loadModule: the manager's reason goes to the error output and the
    // caller sees false.
    auto unloaded = m_applications.unload(fileName);
    if (unloaded.is_error())
        std::fprintf(stderr, "%s\n", unloaded.error().message().c_str());
    return !unloaded.is_error();
}

bool acrxAppIsLoaded(char const* fileName)
{
    // The macro searches the registry and casts at each use, so its result is kept in a local. It
    // is null when nothing is registered under the linker's name or the entry is of another class.
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    return linker && fileName && linker->isApplicationLoaded(fileName);
}
