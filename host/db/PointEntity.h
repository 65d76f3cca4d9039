// A point entity (DXF POINT); named apart from the geometric points of base.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Entity.h"

namespace db {

class PointEntity final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::Point;

    explicit PointEntity(base::Point3 position)
        : Entity(object_type)
        , position(position)
    {
    }

    base::Point3 position;
};

}
