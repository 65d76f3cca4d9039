// Typed access to the dialog and bitmap resources of modules.
#include "host/kit/DialogResources.h"

namespace kit {

// Resources go into the locator as untyped addresses and come back by kind and id. The casts in
// the find functions are right only while everything registered under Dialog is a DialogTemplate
// and everything under Bitmap is a Dib, which the typed add functions ensure.
void add_dialog_template(rx::ResourceLocator& locator, rx::ModuleInstance instance, win::DialogTemplate const& dialog)
{
    locator.add_resource(instance, rx::ResourceKind::Dialog, dialog.id, &dialog);
}

void add_bitmap(rx::ResourceLocator& locator, rx::ModuleInstance instance, int id, win::Dib const& bitmap)
{
    locator.add_resource(instance, rx::ResourceKind::Bitmap, id, &bitmap);
}

base::ErrorOr<win::DialogTemplate const*> find_dialog_template(rx::ResourceLocator const& locator, int id)
{
    auto const found = locator.find(rx::ResourceKind::Dialog, id);
    if (!found)
        return base::Error::from_string("dialog template " + std::to_string(id) + " is not among the resources of the current module, the extension modules or the host");
    return static_cast<win::DialogTemplate const*>(found->data);
}

win::Dib const* find_bitmap(rx::ResourceLocator const& locator, int id)
{
    auto const found = locator.find(rx::ResourceKind::Bitmap, id);
    return found ? static_cast<win::Dib const*>(found->data) : nullptr;
}

win::BitmapLookup bitmap_lookup(rx::ResourceLocator const& locator)
{
    // The locator is captured by reference and must outlive the lookup; each bitmap is searched
    // for when asked, not when the lookup is made.
    return [&locator](int id) { return find_bitmap(locator, id); };
}

}
