// A plane point of the SDK, in drawing units, and the array of such points.
#pragma once

#include "host/sdk/AcArray.h"
#include "host/sdk/AcGeVector2d.h"

class AcGePoint2d {
public:
    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xValue, double yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    double distanceTo(AcGePoint2d const& p) const { return (*this - p).length(); }
    // Equal within tolerance in distance.
    bool isEqualTo(AcGePoint2d const& p, double tolerance = 1e-10) const { return distanceTo(p) <= tolerance; }

    constexpr AcGePoint2d operator+(AcGeVector2d const& v) const { return { x + v.x, y + v.y }; }
    constexpr AcGePoint2d operator-(AcGeVector2d const& v) const { return { x - v.x, y - v.y }; }
    constexpr AcGeVector2d operator-(AcGePoint2d const& p) const { return { x - p.x, y - p.y }; }
    constexpr bool operator==(AcGePoint2d const&) const = default;

    static AcGePoint2d const kOrigin;

    double x { 0 };
    double y { 0 };
};

inline constexpr AcGePoint2d AcGePoint2d::kOrigin {};

using AcGePoint2dArray = AcArray<AcGePoint2d>;
