// Extension-module start-up over the module resource search.
#include "host/sdk/AfxExtensionModule.h"

#include "host/rx/Runtime.h"
#include "host/sdk/AcRxResources.h"
#include "host/sdk/RuntimeServices.h"

// Initialising records a module's handle in its state, and a CDynLinkLibrary built from that state
// then joins the handle to the resource search, so initialising must come first.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE instance)
{
    if (!instance || !sdk::RuntimeServices::running())
        return false;
    state.hModule = instance;
    state.hResource = instance;
    state.bInitialized = true;
    return true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, bool)
{
    state.bInitialized = false;
}

HINSTANCE AfxGetResourceHandle()
{
    auto* services = sdk::RuntimeServices::running();
    return services ? services->runtime().resources().current_resource_handle() : nullptr;
}

// The flag is tested before the call, so a state that is not initialised adds nothing to the
// search and m_joined stays false.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, bool)
    : m_joined(state.bInitialized && acrxAddExtensionModule(state.hResource))
{
}
