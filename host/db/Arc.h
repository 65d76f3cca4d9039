// A circular arc, counter-clockwise from its start angle to its end angle.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Entity.h"

namespace db {

class Arc final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::Arc;

    Arc(base::Point3 centre, double radius, double start_angle, double end_angle)
        : Entity(object_type)
        , centre(centre)
        , radius(radius)
        , start_angle(start_angle)
        , end_angle(end_angle)
    {
    }

    base::Point3 centre;
    double radius;
    // Radians from the X axis (DXF stores degrees).
    double start_angle;
    double end_angle;
};

}
