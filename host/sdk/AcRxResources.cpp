// Module resources over the runtime's resource locator.
#include "host/sdk/AcRxResources.h"

#include "host/base/AsciiCase.h"
#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"

namespace {

// The locator belongs to the running runtime services, so it is fetched anew for each call and is
// null when none run; callers must test it.
rx::ResourceLocator* locator()
{
    auto* services = sdk::RuntimeServices::running();
    return services ? &services->runtime().resources() : nullptr;
}

// Translates by name, so the two enumerations need not share an order or numbering. A new kind
// needs a case here, or it reaches the VERIFY_NOT_REACHED below.
rx::ResourceKind core_kind(AcRxResourceKind kind)
{
    switch (kind) {
    case AcRxResourceKind::kDialog:
        return rx::ResourceKind::Dialog;
    case AcRxResourceKind::kBitmap:
        return rx::ResourceKind::Bitmap;
    case AcRxResourceKind::kIcon:
        return rx::ResourceKind::Icon;
    case AcRxResourceKind::kString:
        return rx::ResourceKind::String;
    case AcRxResourceKind::kCommandHelp:
        return rx::ResourceKind::CommandHelp;
    }
    VERIFY_NOT_REACHED();
}

}

bool acrxRegisterResource(void* instance, AcRxResourceKind kind, int id, void const* data)
{
    rx::ResourceLocator* resources = locator();
    if (!resources || !instance || !data)
        return false;
    // The data travels as an untyped pointer. Under kCommandHelp and kAcRxCommandHelpTable it must
    // point to AcRxCommandHelp rows, since acrxFindCommandHelp casts it without a check.
    resources->add_resource(instance, core_kind(kind), id, data);
    return true;
}

bool acrxAddExtensionModule(void* instance)
{
    rx::ResourceLocator* resources = locator();
    if (!resources || !instance)
        return false;
    resources->add_extension_module(instance);
    return true;
}

void const* acrxFindResource(AcRxResourceKind kind, int id, void** foundIn)
{
    rx::ResourceLocator* resources = locator();
    auto found = resources ? resources->find(core_kind(kind), id) : std::nullopt;
    // Written on a miss as well, so the caller does not go on with an old handle.
    if (foundIn)
        *foundIn = found ? found->instance : nullptr;
    return found ? found->data : nullptr;
}

char const* acrxFindCommandHelp(char const* globalName)
{
    rx::ResourceLocator* resources = locator();
    if (!resources || !globalName)
        return "";
    // The first matching row ends the search, so when two tables name a command the earlier table
    // wins, even if its description is null and the answer is therefore empty.
    for (auto const& table : resources->find_each(rx::ResourceKind::CommandHelp, kAcRxCommandHelpTable)) {
        // A null globalName marks the end; the loop has no other bound, so each table must have
        // that row.
        for (auto const* row = static_cast<AcRxCommandHelp const*>(table.data); row->globalName; ++row) {
            if (base::equals_ignoring_ascii_case(row->globalName, globalName))
                return row->description ? row->description : "";
        }
    }
    return "";
}
