// Dialog templates and bitmaps among the modules' resources: the window layer's types are what the
// resource locator holds for the dialog and bitmap kinds.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/rx/ResourceLocator.h"
#include "host/win/Dialog.h"
#include "host/win/DialogTemplate.h"
#include "host/win/Dib.h"

namespace kit {

// The data must stay valid while the module is mapped, as every resource's does.
void add_dialog_template(rx::ResourceLocator&, rx::ModuleInstance, win::DialogTemplate const&);
void add_bitmap(rx::ResourceLocator&, rx::ModuleInstance, int id, win::Dib const&);

// Found in the locator's search order (the current resource handle first); fails naming the id.
base::ErrorOr<win::DialogTemplate const*> find_dialog_template(rx::ResourceLocator const&, int id);
// Null when no module has the bitmap.
win::Dib const* find_bitmap(rx::ResourceLocator const&, int id);
// The lookup dialogs made now use for their picture statics.
win::BitmapLookup bitmap_lookup(rx::ResourceLocator const&);

}
