// Attaching the module to the window framework when it is mapped, and detaching it.
#include "module/shell/ExtensionModule.h"

#include "module/resources/ModuleResources.h"

HINSTANCE g_hModuleInstance = nullptr;
CExtensionModuleRecord g_extensionModule;

void CExtensionModuleRecord::Attach(HINSTANCE instance)
{
    if (m_attached)
        return;
    if (!AfxInitExtensionModule(m_module, instance))
        return;
    m_attached = true;
    m_defaultResource = AfxGetResourceHandle();
    m_moduleResource = instance;
    m_library.emplace(m_module);
    RegisterModuleResources(instance);
}

void CExtensionModuleRecord::Detach()
{
    if (!m_attached)
        return;
    AfxTermExtensionModule(m_module);
    m_library.reset();
    m_attached = false;
}
