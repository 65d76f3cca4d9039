// A circular arc in the world XY plane, counter-clockwise from its start angle to its end angle.
#pragma once

#include "host/sdk/AcDbEntity.h"

namespace db {
class Arc;
}

class AcDbArc : public AcDbCurve {
public:
    AcDbArc();
    // Angles in radians from the X axis.
    AcDbArc(AcGePoint3d const& center, double radius, double startAngle, double endAngle);

    AcGePoint3d center() const;
    double radius() const;
    double startAngle() const;
    double endAngle() const;
    Acad::ErrorStatus setCenter(AcGePoint3d const& center);
    // eInvalidInput for a radius that is not positive.
    Acad::ErrorStatus setRadius(double radius);
    Acad::ErrorStatus setStartAngle(double angle);
    Acad::ErrorStatus setEndAngle(double angle);

    Acad::ErrorStatus getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const override;

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbArc(View) { }
    db::Arc& core() const;
};
