// The window framework's extension-module start-up, as a module's process attach and detach
// call it: the module's resources join the framework's resource search while it is mapped.
#pragma once

#include "host/sdk/WinTypes.h"

struct AFX_EXTENSION_MODULE {
    bool bInitialized { false };
    HINSTANCE hModule { nullptr };
    HINSTANCE hResource { nullptr };
};

// Records the module's instance as the module and its resource handle. False for a null
// instance or when no host runs.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE instance);
// Marks the record as no longer initialised; the host drops the module's resources when it
// unmaps the module.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, bool all = false);

// The handle resources are looked up in first: the module's pushed on the document manager, or
// the host's when none is. Null when no host runs.
HINSTANCE AfxGetResourceHandle();

// Constructing one joins the initialised module to the resource search, newest first. It stays
// there until the module is unmapped, whatever becomes of the object.
class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, bool system = false);
    bool IsInSearch() const { return m_joined; }

private:
    bool m_joined;
};

// The dialog kit keeps nothing per module in this host (a module's dialogs are found through
// the resource search), so there is nothing to set up; modules call it as on their platform.
inline void InitAcUiDLL()
{
}
