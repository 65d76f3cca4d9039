// Circles over the core's circle entity.
#include "host/sdk/AcDbCircle.h"

#include "host/sdk/Internals.h"

#include "host/db/Circle.h"
#include "host/db/ClosestPoint.h"

// Presents a core circle through getters that read the core entity directly and setters that make
// their write inside change(). A circle made without arguments has radius 1 about the origin.
AcDbCircle::AcDbCircle()
    : AcDbCircle(AcGePoint3d::kOrigin, 1)
{
}

AcDbCircle::AcDbCircle(AcGePoint3d const& center, double radius)
    : AcDbCurve(std::make_unique<db::Circle>(sdk::toCore(center), radius))
{
}

db::Circle& AcDbCircle::core() const
{
    // Unchecked, so the entity behind this object has to be a db::Circle.
    return static_cast<db::Circle&>(coreEntity());
}

AcGePoint3d AcDbCircle::center() const { return sdk::fromCore(core().centre); }
double AcDbCircle::radius() const { return core().radius; }

Acad::ErrorStatus AcDbCircle::setCenter(AcGePoint3d const& center)
{
    return change([&] { core().centre = sdk::toCore(center); });
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius)
{
    return change([&] {
        // The negated comparison refuses zero, negative numbers and NaN alike, and leaves the old
        // radius in place.
        if (!(radius > 0))
            return Acad::eInvalidInput;
        core().radius = radius;
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const
{
    // The point is converted to the core's type for the calculation and the answer converted back;
    // the status is eOk for any given point.
    pointOnCurve = sdk::fromCore(db::closest_point_on_circle(core().centre, core().radius, sdk::toCore(givenPoint)));
    return Acad::eOk;
}
