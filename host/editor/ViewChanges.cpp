// Fitting and turning views.
#include "host/editor/ViewChanges.h"

#include "host/db/Extents.h"
#include "host/editor/DrawingState.h"
#include "host/editor/FrameBox.h"

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

// Makes at least height by width drawing units fit the window; no size keeps the height.
void fit_size(View& view, double height, double width)
{
    // The cast keeps the division from being done in integers: 1280 by 800 pixels gives 1.6, not
    // 1.
    double const aspect = static_cast<double>(view.pixel_width) / view.pixel_height;
    // Whichever side is tighter decides. At an aspect of 1.6, a box 100 high and 320 wide needs
    // max(100, 320 / 1.6) = 200 units of height.
    double const fitting = std::max(height, width / aspect);
    if (fitting > 0)
        view.height = fitting;
}

}

void fit_view(View& view, db::Box2 const& world_box)
{
    // The box is measured in the view's turned plane, where the centre and height are kept.
    auto const box = box_in_frame(world_box, view.frame());
    if (box.is_empty())
        return;
    view.centre = box.centre();
    fit_size(view, box.height(), box.width());
}

void show_view(View& view, base::Point3 target, base::Point2 centre, double height, double width, double twist)
{
    // The twist must be set before the target is converted, because frame() is built from it.
    view.twist = base::normalized_angle(twist);
    auto const target_in_view = view.frame().to_frame(target).xy();
    view.centre = { target_in_view.x + centre.x, target_in_view.y + centre.y };
    fit_size(view, height, width);
}

void zoom_to_extents(DrawingState& drawing)
{
    fit_view(drawing.view(), db::zoom_extents(drawing.database()));
}

void show_plan_view(DrawingState& drawing)
{
    auto& view = drawing.view();
    // The centre is kept in the turned plane, so its world point has to be taken before the twist
    // changes and converted back with the new one.
    auto const world_centre = view.frame().to_world(base::Point3(view.centre));
    auto const x_axis = drawing.ucs().x_axis;
    view.twist = base::normalized_angle(std::atan2(x_axis.y, x_axis.x));
    view.centre = view.frame().to_frame(world_centre).xy();
}

}
