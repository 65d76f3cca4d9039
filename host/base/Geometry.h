// Plane and space geometry of the host: points, vectors and coordinate frames, in drawing units.
#pragma once

#include <cmath>

namespace base {

struct Vector2 {
    double x { 0 };
    double y { 0 };

    constexpr Vector2 operator+(Vector2 o) const { return { x + o.x, y + o.y }; }
    constexpr Vector2 operator-(Vector2 o) const { return { x - o.x, y - o.y }; }
    constexpr Vector2 operator*(double s) const { return { x * s, y * s }; }
    constexpr double dot(Vector2 o) const { return x * o.x + y * o.y; }
    constexpr double cross(Vector2 o) const { return x * o.y - y * o.x; }
    double length() const { return std::hypot(x, y); }
    // Counter-clockwise by the angle in radians.
    Vector2 rotated(double angle) const
    {
        double const c = std::cos(angle), s = std::sin(angle);
        return { x * c - y * s, x * s + y * c };
    }
    constexpr bool operator==(Vector2 const&) const = default;
};

struct Point2 {
    double x { 0 };
    double y { 0 };

    constexpr Point2 operator+(Vector2 v) const { return { x + v.x, y + v.y }; }
    constexpr Point2 operator-(Vector2 v) const { return { x - v.x, y - v.y }; }
    constexpr Vector2 operator-(Point2 o) const { return { x - o.x, y - o.y }; }
    double distance_to(Point2 o) const { return (*this - o).length(); }
    constexpr bool operator==(Point2 const&) const = default;
};

struct Vector3 {
    double x { 0 };
    double y { 0 };
    double z { 0 };

    constexpr Vector3 operator+(Vector3 o) const { return { x + o.x, y + o.y, z + o.z }; }
    constexpr Vector3 operator-(Vector3 o) const { return { x - o.x, y - o.y, z - o.z }; }
    constexpr Vector3 operator*(double s) const { return { x * s, y * s, z * s }; }
    constexpr Vector3 operator-() const { return { -x, -y, -z }; }
    constexpr double dot(Vector3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vector3 cross(Vector3 o) const { return { y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x }; }
    double length() const { return std::sqrt(dot(*this)); }
    // The unit vector of the same direction; the zero vector stays zero.
    Vector3 normalized() const
    {
        double const l = length();
        return l == 0 ? *this : Vector3 { x / l, y / l, z / l };
    }
    constexpr bool operator==(Vector3 const&) const = default;
};

struct Point3 {
    double x { 0 };
    double y { 0 };
    double z { 0 };

    constexpr Point3() = default;
    constexpr Point3(double x_, double y_, double z_ = 0)
        : x(x_)
        , y(y_)
        , z(z_)
    {
    }
    constexpr explicit Point3(Point2 p, double z_ = 0)
        : x(p.x)
        , y(p.y)
        , z(z_)
    {
    }

    constexpr Point2 xy() const { return { x, y }; }
    constexpr Point3 operator+(Vector3 v) const { return { x + v.x, y + v.y, z + v.z }; }
    constexpr Point3 operator-(Vector3 v) const { return { x - v.x, y - v.y, z - v.z }; }
    constexpr Vector3 operator-(Point3 o) const { return { x - o.x, y - o.y, z - o.z }; }
    double distance_to(Point3 o) const { return (*this - o).length(); }
    constexpr bool operator==(Point3 const&) const = default;
};

// A right-handed coordinate frame given in world coordinates: the current UCS, a named UCS.
// The axes are kept as given; to_world/to_frame assume they are orthonormal, as a UCS's are.
struct Frame {
    Point3 origin {};
    Vector3 x_axis { 1, 0, 0 };
    Vector3 y_axis { 0, 1, 0 };

    static constexpr Frame world() { return {}; }
    // A frame in the world XY plane: origin (x, y, 0), X axis turned by angle radians counter-clockwise.
    static Frame planar(Point2 origin, double angle);

    Vector3 z_axis() const { return x_axis.cross(y_axis); }
    bool is_world() const { return *this == world(); }

    Point3 to_world(Point3 p) const { return origin + x_axis * p.x + y_axis * p.y + z_axis() * p.z; }
    Vector3 to_world(Vector3 v) const { return x_axis * v.x + y_axis * v.y + z_axis() * v.z; }
    Point3 to_frame(Point3 p) const
    {
        Vector3 const d = p - origin;
        return { d.dot(x_axis), d.dot(y_axis), d.dot(z_axis()) };
    }
    Vector3 to_frame(Vector3 v) const { return { v.dot(x_axis), v.dot(y_axis), v.dot(z_axis()) }; }

    constexpr bool operator==(Frame const&) const = default;
};

inline Frame Frame::planar(Point2 origin, double angle)
{
    double const c = std::cos(angle), s = std::sin(angle);
    return { Point3(origin), { c, s, 0 }, { -s, c, 0 } };
}

constexpr double pi = 3.14159265358979323846;

// The angle in [0, 2π).
inline double normalized_angle(double angle)
{
    double a = std::fmod(angle, 2 * pi);
    if (a < 0)
        a += 2 * pi;
    return a >= 2 * pi ? 0 : a;
}

}
