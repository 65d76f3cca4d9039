// A straight line segment.
#pragma once

#include "host/base/Geometry.h"
#include "host/db/Entity.h"

namespace db {

// Holds a segment as two public points, stored as given: nothing here refuses a start equal to the
// end.
class Line final : public Entity {
public:
    static constexpr ObjectType object_type = ObjectType::Line;

    Line(base::Point3 start, base::Point3 end)
        : Entity(object_type)
        , start(start)
        , end(end)
    {
    }

    // World coordinates.
    base::Point3 start;
    base::Point3 end;
};

}
