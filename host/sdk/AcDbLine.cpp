// Lines over the core's line entity.
#include "host/sdk/AcDbLine.h"

#include "host/sdk/Internals.h"

#include "host/db/ClosestPoint.h"
#include "host/db/Line.h"

// Presents a core line through its two end points. A line made without arguments has both ends at
// the origin. Points are converted on the way in and out, and setters run inside change().
AcDbLine::AcDbLine()
    : AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin)
{
}

AcDbLine::AcDbLine(AcGePoint3d const& start, AcGePoint3d const& end)
    : AcDbCurve(std::make_unique<db::Line>(sdk::toCore(start), sdk::toCore(end)))
{
}

db::Line& AcDbLine::core() const
{
    return static_cast<db::Line&>(coreEntity());
}

AcGePoint3d AcDbLine::startPoint() const { return sdk::fromCore(core().start); }
AcGePoint3d AcDbLine::endPoint() const { return sdk::fromCore(core().end); }

Acad::ErrorStatus AcDbLine::setStartPoint(AcGePoint3d const& point)
{
    return change([&] {
        core().start = sdk::toCore(point);
    });
}

Acad::ErrorStatus AcDbLine::setEndPoint(AcGePoint3d const& point)
{
    return change([&] {
        core().end = sdk::toCore(point);
    });
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const
{
    // Measured against the segment, not the endless line: from (0,0) to (10,0), the point (15,3)
    // gives (10,0).
    pointOnCurve = sdk::fromCore(db::closest_point_on_segment(core().start, core().end, sdk::toCore(givenPoint)));
    return Acad::eOk;
}
