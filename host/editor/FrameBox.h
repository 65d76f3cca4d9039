// Boxes of world coordinates seen from a turned frame (a UCS, a twisted view).
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Box2.h"

namespace editor {

// The box in the frame's plane around the world box's four corners; empty stays empty.
db::Box2 box_in_frame(db::Box2 const& world, base::Frame const& frame);

}
