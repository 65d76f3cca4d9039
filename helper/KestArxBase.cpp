// The helper library's entry points: it registers no commands, it only has to be loaded and unloadable.
#include "host/sdk/AcRxDynamicLinker.h"
#include "host/sdk/AcRxEntryPoint.h"

extern "C" {

int tessoraProcessAttach(void*) { return 1; }
int tessoraProcessDetach(void*) { return 1; }

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    if (message == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
    }
    return AcRx::kRetOK;
}
}
