// The host's run-time services together: applications, resources, documents, registry and files.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/rx/ApplicationManager.h"
#include "host/rx/DocumentManager.h"
#include "host/rx/PlatformFiles.h"
#include "host/rx/RegistryFile.h"
#include "host/rx/ResourceLocator.h"

#include <memory>
#include <string>

namespace rx {

struct RuntimeFolders {
    // Where the host's own modules lie: a bare module name is looked for here.
    std::string modules;
    // The host's configuration folder; created when missing. It holds the machine-wide
    // registry and, beside it, the per-user store.
    std::string configuration;
    // Where relative platform paths start.
    std::string current;
};

class Runtime {
public:
    static base::ErrorOr<std::unique_ptr<Runtime>> create(RuntimeFolders folders);
    Runtime(Runtime const&) = delete;
    Runtime& operator=(Runtime const&) = delete;
    // Unloads the applications before anything they might still use goes.
    ~Runtime();

    RuntimeFolders const& folders() const { return m_folders; }
    // The instance the host's own resources are registered under.
    ModuleInstance host_instance() { return this; }
    ApplicationManager& applications() { return m_applications; }
    ResourceLocator& resources() { return m_resources; }
    DocumentManager& documents() { return m_documents; }
    PlatformFiles& files() { return m_files; }
    RegistryFile& machine_registry() { return m_machine_registry; }
    RegistryFile& user_store() { return m_user_store; }

private:
    Runtime(RuntimeFolders, RegistryFile machine_registry, RegistryFile user_store);
    std::string module_path(std::string_view name) const;

    RuntimeFolders m_folders;
    PlatformFiles m_files;
    RegistryFile m_machine_registry;
    RegistryFile m_user_store;
    DocumentManager m_documents;
    ResourceLocator m_resources;
    ApplicationManager m_applications;
};

// The files in the configuration folder.
constexpr std::string_view machine_registry_file_name = "registry.ini";
constexpr std::string_view user_store_file_name = "user.ini";

}
