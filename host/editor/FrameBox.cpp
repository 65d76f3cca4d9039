// Turning boxes into a frame's plane.
#include "host/editor/FrameBox.h"

namespace editor {

// Maps each corner of a world box into the frame and boxes the results, since after a turn any
// corner can be outermost.
db::Box2 box_in_frame(db::Box2 const& world, base::Frame const& frame)
{
    db::Box2 box;
    if (world.is_empty())
        return box;
    for (base::Point2 corner : { world.min, world.max, base::Point2 { world.min.x, world.max.y }, base::Point2 { world.max.x, world.min.y } })
        box.add(frame.to_frame(base::Point3(corner)).xy());
    return box;
}

}
