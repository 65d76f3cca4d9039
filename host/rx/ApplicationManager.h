// The loaded applications: loading, unloading and the dynamic linker's view of them.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/rx/Application.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rx {

class ApplicationManager {
public:
    // find_module turns the name given to load() into a path to open: a bare file name is
    // looked up in the host's module folder, anything else goes through the file layer.
    using ModuleFinder = std::function<std::string(std::string_view name)>;
    explicit ApplicationManager(ModuleFinder find_module);
    ApplicationManager(ApplicationManager const&) = delete;
    ~ApplicationManager();

    // Maps the module, runs its process attach and then its entry point with Initialise. The
    // application is in the list while it initialises, so it can unlock itself. A module whose
    // initialisation fails is detached and unmapped again.
    base::ErrorOr<Application*> load(std::string_view name);
    // Sends Unload, then process detach, and unmaps the module. Refused while the application
    // is locked or when it answers Unload with an error; it then stays loaded.
    base::ErrorOr<void> unload(std::string_view name);
    // At exit: every application, locked or not, newest first.
    void unload_all();

    Application* find(std::string_view name) const;
    bool is_loaded(std::string_view name) const { return find(name) != nullptr; }
    // In load order.
    std::vector<Application const*> applications() const;

    // Application ids are the values the host passed to acrxEntryPoint; unknown ids give false.
    bool set_locked(void* application_id, bool locked);
    bool register_mdi_aware(void* application_id);

    // Called with the module's instance after its process detach, so that whatever it
    // registered with the host under its instance (resources, extension modules) goes with it.
    std::function<void(ModuleInstance)> on_module_detached;

private:
    Application* by_id(void* application_id) const;
    void finish_unload(std::vector<std::unique_ptr<Application>>::iterator);

    ModuleFinder m_find_module;
    std::vector<std::unique_ptr<Application>> m_applications;
};

}
