// Plane vectors of the SDK over the core's angle rules.
#include "host/sdk/AcGeVector2d.h"

#include "host/base/Geometry.h"

double AcGeVector2d::angle() const
{
    return base::normalized_angle(std::atan2(y, x));
}
