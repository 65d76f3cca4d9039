// A space vector of the SDK, in drawing units.
#pragma once

#include <cmath>

// A plain value of three components with the usual vector arithmetic. Length comes from the dot
// product of the vector with itself, and the unit vector divides by that length. The operators
// return new vectors and leave their operands unchanged.
class AcGeVector3d {
public:
    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xValue, double yValue, double zValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
    {
    }

    double length() const { return std::sqrt(dotProduct(*this)); }
    // The unit vector of the same direction; the zero vector stays zero.
    AcGeVector3d normal() const
    {
        double const l = length();
        // Only a length of exactly zero is held back, as dividing by it would give NaN. For
        // example, (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
        return l == 0 ? *this : AcGeVector3d { x / l, y / l, z / l };
    }
    constexpr double dotProduct(AcGeVector3d const& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed, so order matters: X cross Y gives (0, 0, 1), Y cross X gives (0, 0, -1).
    // Parallel vectors, or a zero one, give the zero vector.
    constexpr AcGeVector3d crossProduct(AcGeVector3d const& v) const { return { y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x }; }

    constexpr AcGeVector3d operator+(AcGeVector3d const& v) const { return { x + v.x, y + v.y, z + v.z }; }
    constexpr AcGeVector3d operator-(AcGeVector3d const& v) const { return { x - v.x, y - v.y, z - v.z }; }
    constexpr AcGeVector3d operator-() const { return { -x, -y, -z }; }
    constexpr AcGeVector3d operator*(double s) const { return { x * s, y * s, z * s }; }
    constexpr bool operator==(AcGeVector3d const&) const = default;

    static AcGeVector3d const kXAxis;
    static AcGeVector3d const kYAxis;
    static AcGeVector3d const kZAxis;

    double x { 0 };
    double y { 0 };
    double z { 0 };
};

inline constexpr AcGeVector3d AcGeVector3d::kXAxis { 1, 0, 0 };
inline constexpr AcGeVector3d AcGeVector3d::kYAxis { 0, 1, 0 };
inline constexpr AcGeVector3d AcGeVector3d::kZAxis { 0, 0, 1 };
