// Reading back the coordinate store and the edit dialog's controls.
#include "tests/module/coords/SiteSystems.h"

#include "module/coords/CoordinateStore.h"

#include "helper/ArxDistionary.h"
#include "host/sdk/framework/FrameworkServices.h"

namespace module_test {

// Reads the drawing through the module's own load function and through the named dictionary, and
// watches the edit dialog through the framework's dialog hook. Both readers work on the running
// host's drawing without taking it as an argument. An EditViews holds the hook for its whole life
// and gathers the views in between.
std::vector<SiteSystem> site_systems()
{
    ArxStringArray names;
    AcGePoint2dArray origins;
    AcGeDoubleArray angles;
    LoadCoordinateSystems(names, origins, angles);
    std::vector<SiteSystem> systems;
    for (int index = 0; index < names.length(); ++index)
        systems.push_back({ names[index], origins[index].x, origins[index].y, angles[index] });
    return systems;
}

std::optional<int> stored_counter()
{
    ResbufChain data;
    // A failed lookup and an empty chain both count as no record.
    if (!ArxDistionary::Arx_ReadNamedObjDict("jy_zbx_dict", "jy_zbx_num_xrec", data) || !data)
        return std::nullopt;
    return data->resval.rint;
}

std::ostream& operator<<(std::ostream& out, EditView const& view)
{
    return out << "'" << view.title << "' X " << view.x << " Y " << view.y << " A " << view.a << " B " << view.b << " angle " << view.angle
               << (view.flip_shown ? " flip " + view.flip : " no flip") << " focus " << view.focus;
}

EditViews::EditViews()
{
    sdk::FrameworkServices::running()->set_on_dialog_shown([this](win::Dialog& dialog) {
        if (dialog.template_id() != 206)
            return;
        auto text = [&](int id) { return dialog.child_by_id(id)->text(); };
        int focus = 0;
        for (auto const& child : dialog.children()) {
            if (child->has_focus())
                focus = child->id();
        }
        win::Window const* flip = dialog.child_by_id(234);
        EditView const view { dialog.text(), text(225), text(226), text(227), text(228), text(230), flip->is_shown(), flip->text(), focus };
        // Compares with the last view only, so a state that returns after a different one is
        // recorded again.
        if (seen.empty() || seen.back() != view)
            seen.push_back(view);
    });
}

EditViews::~EditViews()
{
    // The hook captures this, so it must not outlive the object.
    sdk::FrameworkServices::running()->set_on_dialog_shown({});
}

}
