// Setting the editor's view of the current drawing from a view record.
#include "host/sdk/AcEdView.h"

#include "host/editor/DrawingState.h"
#include "host/editor/EditorInput.h"
#include "host/editor/ViewChanges.h"
#include "host/sdk/AcDbViewTableRecord.h"
#include "host/sdk/EditorServices.h"

Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* viewport)
{
    auto* services = sdk::EditorServices::running();
    editor::DrawingState* drawing = services ? services->input().current_drawing() : nullptr;
    if (!drawing || !view || viewport)
        return Acad::eInvalidInput;
    auto const direction = view->viewDirection();
    if (direction.x != 0 || direction.y != 0 || direction.z <= 0)
        return Acad::eInvalidInput;
    auto const target = view->target();
    auto const centre = view->centerPoint();
    editor::show_view(drawing->view(), { target.x, target.y, target.z }, { centre.x, centre.y }, view->height(), view->width(), view->viewTwist());
    return Acad::eOk;
}
