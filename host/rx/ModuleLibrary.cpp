// dlopen and dlsym with the checks that make a library an application module.
#include "host/rx/ModuleLibrary.h"

#include "host/rx/ApiVersion.h"

#include <dlfcn.h>
#include <link.h>

namespace rx {

namespace {

// Maps a shared library and accepts it only if it defines the four entry points itself and reports
// the host's interface version. open holds the handle in a unique_ptr from the start, so each
// refusal unmaps the library again, and on success the handle moves into the ModuleLibrary.
// Attaching the module is left to the caller.
std::string last_dl_error()
{
    char const* message = ::dlerror();
    return message ? message : "unknown error";
}

// dlsym searches the library's dependencies too: an add-on linking the helper would otherwise
// borrow the helper's entry point. Only a symbol defined in the library itself counts.
void* own_symbol(void* handle, char const* name)
{
    void* symbol = ::dlsym(handle, name);
    if (!symbol)
        return nullptr;
    link_map* library = nullptr;
    link_map* defining = nullptr;
    Dl_info found {};
    // If either lookup fails, the symbol's origin is unknown and it counts as not exported.
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0
        || ::dladdr1(symbol, &found, reinterpret_cast<void**>(&defining), RTLD_DL_LINKMAP) == 0)
        return nullptr;
    // The dynamic linker keeps one link_map for each loaded object, so equal pointers mean the
    // same library.
    return defining == library ? symbol : nullptr;
}

template<typename Function>
base::ErrorOr<Function> find_entry(void* handle, std::string const& path, char const* name)
{
    void* symbol = own_symbol(handle, name);
    if (!symbol)
        return base::Error::from_string(path + " is not an application module: it does not export " + name);
    return reinterpret_cast<Function>(symbol);
}

}

void ModuleLibrary::Closer::operator()(void* handle) const
{
    ::dlclose(handle);
}

base::ErrorOr<ModuleLibrary> ModuleLibrary::open(std::string const& path)
{
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps one module's symbols from satisfying those of libraries loaded later.
    std::unique_ptr<void, Closer> handle(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle)
        return base::Error::from_string("cannot load " + path + ": " + last_dl_error());
    using Entries = ModuleEntryPoints;
    // The entries are looked up in the order written and TRY returns at the first failure, so the
    // error names the first one missing.
    Entries entries {
        .entry_point = TRY(find_entry<Entries::EntryPoint>(handle.get(), path, "acrxEntryPoint")),
        .api_version = TRY(find_entry<Entries::ApiVersion>(handle.get(), path, "acrxGetApiVersion")),
        .process_attach = TRY(find_entry<Entries::ProcessNotification>(handle.get(), path, "tessoraProcessAttach")),
        .process_detach = TRY(find_entry<Entries::ProcessNotification>(handle.get(), path, "tessoraProcessDetach")),
    };
    int const version = entries.api_version();
    // Only an exact match passes: with the host at 15, modules reporting 14 or 16 are both
    // refused.
    if (version != api_version)
        return base::Error::from_string(path + " was built for interface version " + std::to_string(version)
            + "; this host implements version " + std::to_string(api_version));
    return ModuleLibrary(path, std::move(handle), entries);
}

ModuleLibrary::ModuleLibrary(std::string path, std::unique_ptr<void, Closer> handle, ModuleEntryPoints entry_points)
    : m_path(std::move(path))
    , m_handle(std::move(handle))
    , m_entry_points(entry_points)
{
}

}
