// Resources are found in the pushed module first, then along the extension chain, then in the host.
#include "host/rx/ResourceLocator.h"

#include <gtest/gtest.h>

using namespace rx;

namespace {

// Registers resources for three modules and checks which one a search finds as modules are added,
// pushed and forgotten. The integers exist only to give each module a distinct address to serve as
// its instance. The data strings differ, so a result can be traced to the module that supplied it.
int g_host, g_addon, g_helper;
ModuleInstance const host = &g_host, addon = &g_addon, helper = &g_helper;
char const host_dialog[] = "host 300", addon_dialog[] = "add-on 205", helper_dialog[] = "helper 205", addon_bitmap[] = "bitmap 205";

// A resource that is not found comes back as nullptr, which no module here uses as its instance.
ModuleInstance found_in(ResourceLocator const& locator, ResourceKind kind, int id)
{
    auto found = locator.find(kind, id);
    return found ? found->instance : nullptr;
}

}

TEST(ResourceLocator, SearchOrderIsPushedHandleThenExtensionsNewestFirstThenHost)
{
    ResourceLocator locator(host);
    locator.add_resource(host, ResourceKind::Dialog, 300, host_dialog);
    locator.add_resource(addon, ResourceKind::Dialog, 300, addon_dialog);
    locator.add_resource(helper, ResourceKind::Dialog, 205, helper_dialog);
    locator.add_resource(addon, ResourceKind::Dialog, 205, addon_dialog);
    locator.add_resource(addon, ResourceKind::Bitmap, 205, addon_bitmap);
    locator.add_resource(host, ResourceKind::String, 1, host_dialog);

    EXPECT_EQ(found_in(locator, ResourceKind::Dialog, 205), nullptr) << "modules not in the chain are not searched";
    locator.add_extension_module(helper);
    locator.add_extension_module(addon);
    // Both extensions have a dialog 205; the add-on was added last and wins.
    EXPECT_EQ(found_in(locator, ResourceKind::Dialog, 205), addon);
    // The add-on has a dialog 300 too, but the current handle is searched before the extensions.
    EXPECT_EQ(found_in(locator, ResourceKind::Dialog, 300), host) << "with nothing pushed the host is current";
    {
        // While the scope lasts the helper comes first, so its 205 now hides the add-on's.
        // Whatever it lacks is still found further along.
        ResourceHandleScope pushed(locator, helper);
        EXPECT_EQ(locator.current_resource_handle(), helper);
        auto dialog = locator.find(ResourceKind::Dialog, 205);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->data, helper_dialog);
        EXPECT_EQ(found_in(locator, ResourceKind::Bitmap, 205), addon) << "kinds are separate";
        EXPECT_EQ(found_in(locator, ResourceKind::String, 1), host);
    }
    EXPECT_EQ(locator.current_resource_handle(), host);
    // The host at the bottom cannot be popped.
    EXPECT_FALSE(locator.pop_resource_handle());

    // Forgetting the add-on uncovers the helper's dialog, while the bitmap, which only the add-on
    // had, is gone.
    locator.forget_module(addon);
    EXPECT_EQ(found_in(locator, ResourceKind::Dialog, 205), helper);
    EXPECT_EQ(found_in(locator, ResourceKind::Bitmap, 205), nullptr);
}
