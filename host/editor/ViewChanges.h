// Changes of a drawing's view: fitting a box, the extents, the plan view of the UCS.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Box2.h"

namespace editor {

class DrawingState;
struct View;

// Centres the world box in the view and makes it just fit; a box without size keeps the height.
void fit_view(View& view, db::Box2 const& world_box);
// ZOOM Extents: the shown model-space entities, or the drawing limits when none is shown.
void zoom_to_extents(DrawingState& drawing);
// Turns the view so that the current UCS's X axis points right, keeping the world point at its centre.
void show_plan_view(DrawingState& drawing);
// A stored view looking down at target (world): centre relative to the target in the view's
// turned plane, at least height by width drawing units shown, turned by twist radians.
void show_view(View& view, base::Point3 target, base::Point2 centre, double height, double width, double twist);

}
