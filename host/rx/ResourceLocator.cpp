// Resource search along the pushed handle, the extension chain and the host.
#include "host/rx/ResourceLocator.h"

#include <algorithm>
#include <functional>

namespace rx {

// Stores resource pointers under instance, kind and id, and answers a lookup by walking a list of
// modules. search_order builds that list anew for each lookup from the pushed handles, the
// extension chain and the host, so a push, a pop or a newly added module counts from the next
// lookup on. find stops at the first module that has the resource, while find_each walks the list
// to its end. The data pointers are handed through without being read or freed.
size_t ResourceLocator::KeyHash::operator()(Key const& key) const
{
    // Kind and id fill one word; the instance is mixed in the usual hash-combine way.
    size_t const kind_and_id = (static_cast<size_t>(key.kind) << 32) | static_cast<unsigned>(key.id);
    size_t const instance = std::hash<void*>()(key.instance);
    return instance ^ (std::hash<size_t>()(kind_and_id) + 0x9e3779b97f4a7c15ull + (instance << 6) + (instance >> 2));
}

ResourceLocator::ResourceLocator(ModuleInstance host_instance)
    : m_host_instance(host_instance)
{
}

// A second registration under the same instance, kind and id replaces the first. Null data counts
// as absent, because the lookups test the pointer.
void ResourceLocator::add_resource(ModuleInstance instance, ResourceKind kind, int id, void const* data)
{
    m_resources[Key { instance, kind, id }] = data;
}

// A module added again keeps its old place in the chain and does not become the newest.
void ResourceLocator::add_extension_module(ModuleInstance instance)
{
    if (std::find(m_extension_modules.begin(), m_extension_modules.end(), instance) == m_extension_modules.end())
        m_extension_modules.push_back(instance);
}

void ResourceLocator::forget_module(ModuleInstance instance)
{
    std::erase_if(m_resources, [&](auto const& entry) { return entry.first.instance == instance; });
    std::erase(m_extension_modules, instance);
}

void ResourceLocator::push_resource_handle(ModuleInstance instance)
{
    m_pushed_handles.push_back(instance);
}

bool ResourceLocator::pop_resource_handle()
{
    if (m_pushed_handles.empty())
        return false;
    m_pushed_handles.pop_back();
    return true;
}

ModuleInstance ResourceLocator::current_resource_handle() const
{
    return m_pushed_handles.empty() ? m_host_instance : m_pushed_handles.back();
}

void const* ResourceLocator::find_in(ModuleInstance instance, ResourceKind kind, int id) const
{
    auto const found = m_resources.find(Key { instance, kind, id });
    return found == m_resources.end() ? nullptr : found->second;
}

// A module can appear more than once. With A then B as extensions and A pushed, the order is A, B,
// A, host; with nothing pushed, the host is both first and last.
std::vector<ModuleInstance> ResourceLocator::search_order() const
{
    std::vector<ModuleInstance> order { current_resource_handle() };
    order.insert(order.end(), m_extension_modules.rbegin(), m_extension_modules.rend());
    order.push_back(m_host_instance);
    return order;
}

std::optional<FoundResource> ResourceLocator::find(ResourceKind kind, int id) const
{
    for (ModuleInstance instance : search_order()) {
        if (void const* data = find_in(instance, kind, id))
            return FoundResource { instance, data };
    }
    return std::nullopt;
}

std::vector<FoundResource> ResourceLocator::find_each(ResourceKind kind, int id) const
{
    std::vector<FoundResource> found;
    for (ModuleInstance instance : search_order()) {
        // Skips the repeats that search_order may contain, so a module's resource is reported
        // once, at its earliest place.
        bool const seen = std::any_of(found.begin(), found.end(), [instance](FoundResource const& earlier) { return earlier.instance == instance; });
        if (void const* data = find_in(instance, kind, id); data && !seen)
            found.push_back({ instance, data });
    }
    return found;
}

}
