// Setting up the runtime: the configuration folder, its two stores, and where modules come from.
#include "host/rx/Runtime.h"

#include <filesystem>
#include <system_error>

namespace rx {

// Builds the runtime in two stages: whatever can fail happens here, and the private constructor
// then only wires the finished parts together. The configuration folder must exist before the
// stores are opened, and an error from either store ends the creation. The result lives on the
// heap at a fixed address, which matters because its callbacks and its host instance both hold
// that address.
base::ErrorOr<std::unique_ptr<Runtime>> Runtime::create(RuntimeFolders folders)
{
    std::error_code error;
    std::filesystem::create_directories(folders.configuration, error);
    if (error)
        return base::Error::from_string("cannot create the configuration folder " + folders.configuration + ": " + error.message());
    std::string const folder = folders.configuration + "/";
    auto machine_registry = TRY(RegistryFile::open(folder + std::string(machine_registry_file_name)));
    auto user_store = TRY(RegistryFile::open(folder + std::string(user_store_file_name)));
    return std::unique_ptr<Runtime>(new Runtime(std::move(folders), std::move(machine_registry), std::move(user_store)));
}

// Members are initialized in the order of their declaration, so m_files reads m_folders after the
// folders have been moved in.
Runtime::Runtime(RuntimeFolders folders, RegistryFile machine_registry, RegistryFile user_store)
    : m_folders(std::move(folders))
    , m_files(m_folders.current)
    , m_machine_registry(std::move(machine_registry))
    , m_user_store(std::move(user_store))
    , m_resources(this)
    , m_applications([this](std::string_view name) { return module_path(name); })
{
    m_applications.on_module_detached = [this](ModuleInstance instance) { m_resources.forget_module(instance); };
}

Runtime::~Runtime()
{
    m_applications.unload_all();
}

// A name without a separator is joined to the modules folder exactly as written: "x.arx" under
// "/opt/host" gives "/opt/host/x.arx". Other names go through to_host_path and its matching of
// letter case.
std::string Runtime::module_path(std::string_view name) const
{
    bool const bare = name.find_first_of("/\\") == std::string_view::npos;
    return bare ? m_folders.modules + "/" + std::string(name) : m_files.to_host_path(name);
}

}
