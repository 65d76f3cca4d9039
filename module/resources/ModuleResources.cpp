// The resource table, registered for the module's instance when the module is mapped.
#include "module/resources/ModuleResources.h"

#include "host/sdk/AcRxResources.h"

#include <array>

namespace {

struct ModuleResource {
    AcRxResourceKind kind;
    int id;
    void const* data;
};

// Dialog templates and bitmaps join the table with the commands that show them.
constexpr std::array<ModuleResource, 0> kModuleResources {};

}

void RegisterModuleResources(HINSTANCE instance)
{
    for (ModuleResource const& resource : kModuleResources)
        acrxRegisterResource(instance, resource.kind, resource.id, resource.data);
}
