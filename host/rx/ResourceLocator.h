// Where dialog templates, bitmaps and strings are found: by kind and id, module by module.
#pragma once

#include "host/rx/ModuleLibrary.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace rx {

enum class ResourceKind : int {
    Dialog,
    Bitmap,
    Icon,
    String,
    CommandHelp,
};

// A resource's data belongs to the module that registered it and stays valid while that module
// is mapped; its type is what the kind says, and only the layer that registers a kind reads it.
struct FoundResource {
    ModuleInstance instance { nullptr };
    void const* data { nullptr };
};

// The search order of the platform: the module whose handle is current (the top of the stack of
// pushed handles, the host when nothing is pushed), then the extension modules newest first,
// then the host. A dialog 205 and a bitmap 205 are different resources.
class ResourceLocator {
public:
    explicit ResourceLocator(ModuleInstance host_instance);

    ModuleInstance host_instance() const { return m_host_instance; }

    void add_resource(ModuleInstance, ResourceKind, int id, void const* data);
    void add_extension_module(ModuleInstance);
    // Everything registered under the instance: its resources and its place in the extension chain.
    void forget_module(ModuleInstance);

    void push_resource_handle(ModuleInstance);
    // False when nothing is pushed, as the platform's pop reports.
    bool pop_resource_handle();
    ModuleInstance current_resource_handle() const;

    std::optional<FoundResource> find(ResourceKind, int id) const;
    // Every module's resource of that kind and id, in the search order.
    std::vector<FoundResource> find_each(ResourceKind, int id) const;

private:
    struct Key {
        ModuleInstance instance;
        ResourceKind kind;
        int id;
        bool operator==(Key const&) const = default;
    };
    struct KeyHash {
        size_t operator()(Key const&) const;
    };

    void const* find_in(ModuleInstance, ResourceKind, int id) const;
    std::vector<ModuleInstance> search_order() const;

    ModuleInstance m_host_instance;
    std::unordered_map<Key, void const*, KeyHash> m_resources;
    std::vector<ModuleInstance> m_extension_modules;
    std::vector<ModuleInstance> m_pushed_handles;
};

// Keeps a module's handle pushed for a scope: a dialog's lifetime, also when it is left early.
class ResourceHandleScope {
public:
    ResourceHandleScope(ResourceLocator& locator, ModuleInstance instance)
        : m_locator(locator)
    {
        m_locator.push_resource_handle(instance);
    }
    ~ResourceHandleScope() { m_locator.pop_resource_handle(); }
    ResourceHandleScope(ResourceHandleScope const&) = delete;
    ResourceHandleScope& operator=(ResourceHandleScope const&) = delete;

private:
    ResourceLocator& m_locator;
};

}
