// One application module mapped into the host: its shared library and its entry points.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/rx/ApiVersion.h"

#include <memory>
#include <string>

namespace rx {

// The handle a module's resources and its own code know it by; stable while the module is mapped.
using ModuleInstance = void*;

// The functions every application module exports with C linkage. Process attach and detach are
// called by the loader, not by library constructors, so that they run in a known order. Each is
// called through the exact type the module defines it with: a call through another type is
// undefined, whatever the calling convention makes of it.
struct ModuleEntryPoints {
    using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode message, void* application_id);
    using ApiVersion = int (*)();
    using ProcessNotification = int (*)(void* instance);

    EntryPoint entry_point { nullptr };
    ApiVersion api_version { nullptr };
    ProcessNotification process_attach { nullptr };
    ProcessNotification process_detach { nullptr };
};

class ModuleLibrary {
public:
    // Maps the library and finds its entry points; refuses a library that lacks one or was built
    // for another interface version.
    static base::ErrorOr<ModuleLibrary> open(std::string const& path);

    ModuleInstance instance() const { return m_handle.get(); }
    ModuleEntryPoints const& entry_points() const { return m_entry_points; }
    std::string const& path() const { return m_path; }

private:
    struct Closer {
        void operator()(void* handle) const;
    };

    ModuleLibrary(std::string path, std::unique_ptr<void, Closer> handle, ModuleEntryPoints);

    std::string m_path;
    std::unique_ptr<void, Closer> m_handle;
    ModuleEntryPoints m_entry_points;
};

}
