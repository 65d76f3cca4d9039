// The module's entry points: mapping and unmapping by the host's loader, and its messages.
#include "module/shell/CommandTable.h"
#include "module/shell/ExtensionModule.h"

#include "host/sdk/AcRxDynamicLinker.h"
#include "host/sdk/AcRxEntryPoint.h"

namespace {

void InitApplication(void* appId)
{
    // The linker pointer may be null. The two calls on it are then skipped, but the commands are
    // still loaded. An application stays locked in memory until it is unlocked, so without
    // unlockApplication the host would refuse to unload the module.
    if (AcRxDynamicLinker* linker = acrxDynamicLinker) {
        linker->unlockApplication(appId);
        linker->registerAppMDIAware(appId);
    }
    LoadModuleCommands();
}

}

extern "C" {

int tessoraProcessAttach(void* instance)
{
    g_hModuleInstance = instance;
    g_extensionModule.Attach(instance);
    InitAcUiDLL();
    return 1;
}

int tessoraProcessDetach(void*)
{
    // Does nothing when the attach never succeeded.
    g_extensionModule.Detach();
    return 1;
}

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    switch (message) {
    case AcRx::kInitAppMsg:
        InitApplication(appId);
        break;
    case AcRx::kUnloadAppMsg:
        UnloadModuleCommands();
        break;
    // Other messages need no work and are still answered with kRetOK.
    default:
        break;
    }
    return AcRx::kRetOK;
}
}
