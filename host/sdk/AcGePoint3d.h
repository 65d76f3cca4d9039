// A space point of the SDK, in drawing units, and the array of such points.
#pragma once

#include "host/sdk/AcArray.h"
#include "host/sdk/AcGeVector3d.h"

// Keeps positions apart from displacements: the difference of two points is a vector, and a point
// moved by a vector is a point again. Distance is the length of that difference, and the tolerant
// comparison builds on distance.
class AcGePoint3d {
public:
    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double xValue, double yValue, double zValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
    {
    }

    double distanceTo(AcGePoint3d const& p) const { return (*this - p).length(); }
    // Equal within tolerance in distance.
    bool isEqualTo(AcGePoint3d const& p, double tolerance = 1e-10) const { return distanceTo(p) <= tolerance; }

    constexpr AcGePoint3d operator+(AcGeVector3d const& v) const { return { x + v.x, y + v.y, z + v.z }; }
    constexpr AcGePoint3d operator-(AcGeVector3d const& v) const { return { x - v.x, y - v.y, z - v.z }; }
    // The vector leads from p to this point: (5, 2, 1) - (1, 2, 1) gives (4, 0, 0).
    constexpr AcGeVector3d operator-(AcGePoint3d const& p) const { return { x - p.x, y - p.y, z - p.z }; }
    // Compares the coordinates exactly, so points that differ by rounding are unequal here though
    // isEqualTo may accept them.
    constexpr bool operator==(AcGePoint3d const&) const = default;

    static AcGePoint3d const kOrigin;

    double x { 0 };
    double y { 0 };
    double z { 0 };
};

// Defined after the class because a constexpr member of the class's own type needs the type to be
// complete.
inline constexpr AcGePoint3d AcGePoint3d::kOrigin {};

using AcGePoint3dArray = AcArray<AcGePoint3d>;
