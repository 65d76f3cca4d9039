// A plane vector of the SDK, in drawing units.
#pragma once

#include <cmath>

class AcGeVector2d {
public:
    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xValue, double yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    // Turns the vector counter-clockwise by angle radians, in place.
    AcGeVector2d& rotateBy(double angle)
    {
        double const c = std::cos(angle), s = std::sin(angle);
        *this = { x * c - y * s, x * s + y * c };
        return *this;
    }
    double length() const { return std::hypot(x, y); }
    // Counter-clockwise from the X axis, in [0, 2π); the zero vector gives 0.
    double angle() const;
    // The unit vector of the same direction; the zero vector stays zero.
    AcGeVector2d normal() const
    {
        double const l = length();
        return l == 0 ? *this : AcGeVector2d { x / l, y / l };
    }
    constexpr double dotProduct(AcGeVector2d const& v) const { return x * v.x + y * v.y; }

    constexpr AcGeVector2d operator+(AcGeVector2d const& v) const { return { x + v.x, y + v.y }; }
    constexpr AcGeVector2d operator-(AcGeVector2d const& v) const { return { x - v.x, y - v.y }; }
    constexpr AcGeVector2d operator-() const { return { -x, -y }; }
    constexpr AcGeVector2d operator*(double s) const { return { x * s, y * s }; }
    constexpr bool operator==(AcGeVector2d const&) const = default;

    static AcGeVector2d const kXAxis;
    static AcGeVector2d const kYAxis;

    double x { 0 };
    double y { 0 };
};

inline constexpr AcGeVector2d AcGeVector2d::kXAxis { 1, 0 };
inline constexpr AcGeVector2d AcGeVector2d::kYAxis { 0, 1 };
