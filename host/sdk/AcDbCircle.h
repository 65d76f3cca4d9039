// A full circle in the world XY plane.
#pragma once

#include "host/sdk/AcDbEntity.h"

namespace db {
class Circle;
}

class AcDbCircle : public AcDbCurve {
public:
    AcDbCircle();
    AcDbCircle(AcGePoint3d const& center, double radius);

    AcGePoint3d center() const;
    double radius() const;
    Acad::ErrorStatus setCenter(AcGePoint3d const& center);
    // eInvalidInput for a radius that is not positive.
    Acad::ErrorStatus setRadius(double radius);

    Acad::ErrorStatus getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const override;

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbCircle(View) { }
    db::Circle& core() const;
};
