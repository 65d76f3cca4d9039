// Registry values over the runtime's two stores.
#include "host/sdk/HostRegistry.h"

#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"

namespace {

// Both registry functions reach their data through store(), which picks the machine-wide or the
// per-user store of the running host. It gives null when no host runs, and both turn that into
// false.
rx::RegistryFile* store(AcRxRegistryRoot root)
{
    auto* services = sdk::RuntimeServices::running();
    if (!services)
        return nullptr;
    rx::Runtime& runtime = services->runtime();
    return root == AcRxRegistryRoot::Machine ? &runtime.machine_registry() : &runtime.user_store();
}

}

bool acrxRegistryGetValue(AcRxRegistryRoot root, char const* key, char const* valueName, std::string& text)
{
    rx::RegistryFile* registry = store(root);
    if (!registry || !key || !valueName)
        return false;
    auto value = registry->value(key, valueName);
    if (!value)
        return false;
    // Assigned only once a value was found, so a failed lookup leaves the caller's text as it was.
    text = std::move(*value);
    return true;
}

bool acrxRegistrySetValue(AcRxRegistryRoot root, char const* key, char const* valueName, char const* text)
{
    rx::RegistryFile* registry = store(root);
    if (!registry || !key || !valueName || !text)
        return false;
    return !registry->set_value(key, valueName, text).is_error();
}
