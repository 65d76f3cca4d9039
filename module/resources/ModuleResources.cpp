// The resource table, registered for the module's instance when the module is mapped.
#include "module/resources/ModuleResources.h"

#include "module/resources/CommandHelp.h"
#include "module/resources/CoorNetTemplate.h"
#include "module/resources/CoordinateEditTemplate.h"
#include "module/resources/CoordinateTemplate.h"
#include "module/resources/DrawFrameTemplate.h"
#include "module/resources/FramePictures.h"
#include "module/resources/LayerDecomposeTemplate.h"
#include "module/resources/LayerMemoryTemplate.h"
#include "module/resources/LayerSelectTemplate.h"
#include "module/resources/LayerUniteTemplate.h"
#include "module/resources/SelectTemplate.h"
#include "module/resources/SystemInitTemplate.h"

#include "host/sdk/AcRxResources.h"

namespace {

// Hands the module's dialog templates and command help to the host, followed by the frame
// pictures. Each row pairs a kind and an id with a pointer, and one loop registers the rows under
// the instance handle. The pictures go a separate way because their pixels are computed at run
// time and cannot stand in a constant table.
struct ModuleResource {
    AcRxResourceKind kind;
    // Unique only within its kind: 205 is both the coordinate-system manager's dialog and the
    // landscape bitmap.
    int id;
    // Untyped, so the compiler cannot catch a row whose kind and data disagree. Being constant
    // addresses, the pointers refer to static objects that outlive the registration call.
    void const* data;
};

// Dialog templates and bitmaps join the table with the commands that show them.
constexpr ModuleResource kModuleResources[] = {
    { AcRxResourceKind::kDialog, IDD_SYSTEMINIT, &kSystemInitTemplate },
    { AcRxResourceKind::kDialog, IDD_SELECT, &kSelectTemplate },
    { AcRxResourceKind::kDialog, IDD_DRAWFRAME, &kDrawFrameTemplate },
    { AcRxResourceKind::kDialog, IDD_LAYER_SELECT, &kLayerSelectTemplate },
    { AcRxResourceKind::kDialog, IDD_LAYER_MEMORY, &kLayerMemoryTemplate },
    { AcRxResourceKind::kDialog, IDD_LAYER_UNITE, &kLayerUniteTemplate },
    { AcRxResourceKind::kDialog, IDD_LAYER_DECOMPOSE, &kLayerDecomposeTemplate },
    { AcRxResourceKind::kDialog, IDD_COORDINATE, &kCoordinateTemplate },
    { AcRxResourceKind::kDialog, IDD_COORDINATE_EDIT, &kCoordinateEditTemplate },
    { AcRxResourceKind::kDialog, IDD_COORNET, &kCoorNetTemplate },
    { AcRxResourceKind::kCommandHelp, kAcRxCommandHelpTable, kCommandHelp },
};

}

void RegisterModuleResources(HINSTANCE instance)
{
    for (ModuleResource const& resource : kModuleResources)
        acrxRegisterResource(instance, resource.kind, resource.id, resource.data);
    RegisterFramePictures(instance);
}
