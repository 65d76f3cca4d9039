// Scale factors along X, Y and Z.
#pragma once

// Holds one factor per axis, each starting at 1, so a default value leaves sizes as they are;
// equality is exact.
class AcGeScale3d {
public:
    constexpr AcGeScale3d() = default;
    // Explicit, so that a plain number does not turn into a uniform scale unnoticed.
    constexpr explicit AcGeScale3d(double factor)
        : sx(factor)
        , sy(factor)
        , sz(factor)
    {
    }
    constexpr AcGeScale3d(double x, double y, double z)
        : sx(x)
        , sy(y)
        , sz(z)
    {
    }
    constexpr bool operator==(AcGeScale3d const&) const = default;

    double sx { 1 };
    double sy { 1 };
    double sz { 1 };
};
