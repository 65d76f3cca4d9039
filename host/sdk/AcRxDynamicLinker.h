// The host's dynamic linker: loads and unloads application modules and keeps their flags.
#pragma once

#include "host/sdk/AcRxDictionary.h"

namespace rx {
class ApplicationManager;
}

class AcRxDynamicLinker : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker)

    explicit AcRxDynamicLinker(rx::ApplicationManager& applications);

    // appId is the value the host passed to acrxEntryPoint; false for an unknown id.
    bool unlockApplication(void* appId) const;
    bool lockApplication(void* appId) const;
    bool registerAppMDIAware(void* appId) const;
    bool isApplicationLocked(char const* fileName) const;
    bool isApplicationLoaded(char const* fileName) const;

    // fileName is a module's file name ("KestArxBase.arx") or a path; false with the reason on
    // the host's error output when the module cannot be loaded or refuses to unload.
    bool loadModule(char const* fileName, bool printit = false, bool asCmd = false);
    bool unloadModule(char const* fileName, bool asCmd = false);

private:
    rx::ApplicationManager& m_applications;
};

// The linker of the running host, as the system registry holds it under "DynamicLinker".
#define acrxDynamicLinker AcRxDynamicLinker::cast(acrxSysRegistry()->at("DynamicLinker"))

// Whether an application of that file name ("KestArxBase.arx", letter case ignored) is loaded
// in the running host: registered as an application, not merely mapped as another's library.
bool acrxAppIsLoaded(char const* fileName);
