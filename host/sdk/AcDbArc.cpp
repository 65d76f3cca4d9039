// Arcs over the core's arc entity.
#include "host/sdk/AcDbArc.h"

#include "host/sdk/Internals.h"

#include "host/db/Arc.h"
#include "host/db/ClosestPoint.h"

// Presents a core arc through getters that read the core entity directly and setters that pass
// their write to change() as a lambda. Points cross between the SDK's and the core's types through
// sdk::toCore and sdk::fromCore. An arc made without arguments is the upper half of the unit
// circle about the origin, from angle 0 to pi.
AcDbArc::AcDbArc()
    : AcDbArc(AcGePoint3d::kOrigin, 1, 0, base::pi)
{
}

AcDbArc::AcDbArc(AcGePoint3d const& center, double radius, double startAngle, double endAngle)
    : AcDbCurve(std::make_unique<db::Arc>(sdk::toCore(center), radius, startAngle, endAngle))
{
}

db::Arc& AcDbArc::core() const
{
    // The cast is unchecked: it relies on the entity being a db::Arc, as the constructor above
    // makes it.
    return static_cast<db::Arc&>(coreEntity());
}

AcGePoint3d AcDbArc::center() const { return sdk::fromCore(core().centre); }
double AcDbArc::radius() const { return core().radius; }
double AcDbArc::startAngle() const { return core().start_angle; }
double AcDbArc::endAngle() const { return core().end_angle; }

Acad::ErrorStatus AcDbArc::setCenter(AcGePoint3d const& center)
{
    return change([&] { core().centre = sdk::toCore(center); });
}

Acad::ErrorStatus AcDbArc::setRadius(double radius)
{
    return change([&] {
        // Written as a negation so that NaN is refused too; radius <= 0 would be false for NaN and
        // let it through.
        if (!(radius > 0))
            return Acad::eInvalidInput;
        core().radius = radius;
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle)
{
    // The angle is stored as given, with no reduction to one turn.
    return change([&] { core().start_angle = angle; });
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle)
{
    return change([&] { core().end_angle = angle; });
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const
{
    db::Arc const& arc = core();
    pointOnCurve = sdk::fromCore(db::closest_point_on_arc(arc.centre, arc.radius, arc.start_angle, arc.end_angle, sdk::toCore(givenPoint)));
    return Acad::eOk;
}
