// The module's instance and its extension-module record: what the operating system's mapping of
// the module sets up for the window framework, so that the module's dialogs and bitmaps are found.
#pragma once

#include "host/sdk/AfxExtensionModule.h"

#include <optional>

class CExtensionModuleRecord {
public:
    // Once per mapping: while attached, a further attach does nothing.
    void Attach(HINSTANCE instance);
    void Detach();

    bool IsAttached() const { return m_attached; }
    // The resource handle current when the module was attached.
    HINSTANCE DefaultResourceHandle() const { return m_defaultResource; }
    // What dialogs push on the document manager: the module's own instance.
    HINSTANCE ModuleResourceHandle() const { return m_moduleResource; }

private:
    bool m_attached { false };
    HINSTANCE m_defaultResource { nullptr };
    HINSTANCE m_moduleResource { nullptr };
    AFX_EXTENSION_MODULE m_module;
    std::optional<CDynLinkLibrary> m_library;
};

// Remembered at process attach; the source of every resource of the module.
extern HINSTANCE g_hModuleInstance;
extern CExtensionModuleRecord g_extensionModule;
