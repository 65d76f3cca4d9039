// ads_point arrays, as the editor's C calls and result buffers pass points, to and from the core's points.
#pragma once

#include "host/base/Geometry.h"
#include "host/sdk/AdsCodes.h"

namespace sdk {

inline base::Point3 pointOf(ads_point const point) { return { point[0], point[1], point[2] }; }

inline void copyPoint(base::Point3 const& from, ads_point to)
{
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}

}
