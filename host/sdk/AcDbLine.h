// A line segment, world coordinates.
#pragma once

#include "host/sdk/AcDbEntity.h"

namespace db {
// Declares a line as a curve whose end points live in the core's line object.
class Line;
}

class AcDbLine : public AcDbCurve {
public:
    AcDbLine();
    AcDbLine(AcGePoint3d const& start, AcGePoint3d const& end);

    AcGePoint3d startPoint() const;
    AcGePoint3d endPoint() const;
    Acad::ErrorStatus setStartPoint(AcGePoint3d const& point);
    Acad::ErrorStatus setEndPoint(AcGePoint3d const& point);

    Acad::ErrorStatus getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const override;

private:
    friend class sdk::Internals;
    struct View { };
    // Builds a view with no object behind it yet; Internals::open attaches one after making the
    // view.
    explicit AcDbLine(View) { }
    db::Line& core() const;
};
