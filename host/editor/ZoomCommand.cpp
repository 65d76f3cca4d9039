// ZOOM: "E" fits the extents, two corners fit a window; Enter leaves the view as it is.
#include "host/editor/ZoomCommand.h"

#include "host/editor/DrawingState.h"
#include "host/editor/EditorInput.h"
#include "host/editor/ViewChanges.h"

namespace editor {

// Fits the view either to the extents or to the box around two corners. A point given at the first
// prompt already serves as the first corner, while the Window keyword leads to a separate prompt
// for it. Until both corners are known the view is not touched, so leaving at a prompt changes
// nothing.
void run_zoom(EditorInput& input, DrawingState* drawing)
{
    input.init_get(0, "Extents Window");
    auto const first = input.get_point("\n指定窗口的角点或 [范围(E)/窗口(W)]:");
    if (!drawing)
        return;
    base::Point3 corner = first.value;
    if (first.status == InputStatus::Keyword && first.keyword == "Extents") {
        zoom_to_extents(*drawing);
        return;
    }
    // Extents has returned above, so the keyword left is Window.
    if (first.status == InputStatus::Keyword) {
        auto const window_start = input.get_point("\n指定第一个角点:");
        if (window_start.status != InputStatus::Normal)
            return;
        corner = window_start.value;
    } else if (first.status != InputStatus::Normal) {
        return;
    }
    auto const opposite = input.get_corner("\n指定对角点:", corner);
    if (opposite.status != InputStatus::Normal)
        return;
    db::Box2 window;
    // Corners come in the current UCS, while fit_view() takes a world box, so each is converted
    // before it is added.
    window.add(drawing->ucs().to_world(corner).xy());
    window.add(drawing->ucs().to_world(opposite.value).xy());
    fit_view(drawing->view(), window);
}

}
