// A full circle in the world XY plane.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Entity.h"

namespace db {

class Circle final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::Circle;

    Circle(base::Point3 centre, double radius)
        : Entity(object_type)
        , centre(centre)
        , radius(radius)
    {
    }

    base::Point3 centre;
    double radius;
};

}
