// Setting the editor's view of the current drawing from a view record, and how it shows entities.
#include "host/sdk/AcEdView.h"

#include "host/editor/DrawingState.h"
#include "host/editor/EditorInput.h"
#include "host/editor/ViewChanges.h"
#include "host/sdk/AcDbViewTableRecord.h"
#include "host/sdk/AdsName.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/Internals.h"

// Both calls reach the current drawing through the running editor services and fail when there is
// none. Setting the view copies the record's target, centre, height, width and twist into the
// drawing's view. Redrawing adds an entity's handle to the drawing's undrawn or highlighted set or
// takes it out, and neither set affects the other.
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* viewport)
{
    auto* services = sdk::EditorServices::running();
    editor::DrawingState* drawing = services ? services->input().current_drawing() : nullptr;
    if (!drawing || !view || viewport)
        return Acad::eInvalidInput;
    auto const direction = view->viewDirection();
    // The test is exact and ignores length: (0, 0, 5) passes, while (0, 0, -1), the zero vector
    // and any tilt are refused.
    if (direction.x != 0 || direction.y != 0 || direction.z <= 0)
        return Acad::eInvalidInput;
    auto const target = view->target();
    auto const centre = view->centerPoint();
    editor::show_view(drawing->view(), { target.x, target.y, target.z }, { centre.x, centre.y }, view->height(), view->width(), view->viewTwist());
    return Acad::eOk;
}

int acedRedraw(ads_name const entity, int mode)
{
    auto* services = sdk::EditorServices::running();
    editor::DrawingState* drawing = services ? services->input().current_drawing() : nullptr;
    if (!drawing || mode < 1 || mode > 4)
        return RTERROR;
    // A null pointer and a pair of zeros both mean no entity. Mode 1 then succeeds without
    // touching either set; the other modes need an entity to act on.
    if (!entity || (entity[0] == 0 && entity[1] == 0))
        return mode == 1 ? RTNORM : RTERROR;
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk)
        return RTERROR;
    // A handle identifies an object only within its own database, so without this comparison the
    // lookup below could find an unrelated object of the current drawing that has the same handle.
    if (!id.database() || &sdk::Internals::core(*id.database()) != &drawing->database())
        return RTERROR;
    db::Handle const handle { id.handleValue() };
    db::Object const* object = drawing->database().find(handle);
    if (!object || !db::Entity::is_entity_type(object->type()))
        return RTERROR;
    switch (mode) {
    case 1:
        drawing->undrawn.erase(handle);
        break;
    case 2:
        drawing->undrawn.insert(handle);
        break;
    case 3:
        drawing->highlighted.insert(handle);
        break;
    default:
        drawing->highlighted.erase(handle);
        break;
    }
    return RTNORM;
}
