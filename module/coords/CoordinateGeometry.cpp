// The plane geometry of site systems: world = origin + A·(cos θ, sin θ) + B·(−sin θ, cos θ).
#include "module/coords/CoordinateGeometry.h"

#include <cmath>
#include <cstdlib>

// Converts between site and world systems with plain arithmetic that keeps no state, and reports a
// bad segment number through a return value of 0.
AcGePoint2d SiteOrigin(double x, double y, double a, double b, double degrees)
{
    double const radians = degrees * kRadiansPerDegree;
    double const c = std::cos(radians);
    double const s = std::sin(radians);
    // With world (10, 5), a = 2, b = 1 and 90 degrees, the origin is about (11, 3).
    return { x - a * c + b * s, y - a * s - b * c };
}

double AbsoluteAngle(double relativeDegrees, double ucsDegrees)
{
    double const angle = relativeDegrees + ucsDegrees;
    return angle >= 360 ? angle - 360 : angle;
}

double RelativeAngle(double absoluteDegrees, double ucsDegrees)
{
    double const angle = absoluteDegrees - ucsDegrees;
    // One turn is enough for angles in [0, 360): 10 against 350 gives -340, then 20.
    if (angle < 0)
        return angle + 360;
    return angle >= 360 ? angle - 360 : angle;
}

int ReferenceSegment(AcGePoint3dArray const& vertices, int segment, AcGePoint3d& start, AcGePoint3d& end)
{
    int const count = vertices.length();
    // This check precedes std::abs, so a negative number is folded only once it is known to be in
    // range.
    if (count < 2 || segment < -count || segment > count)
        return 0;
    int const n = std::abs(segment);
    start = n == 0 ? vertices[1] : vertices[n - 1];
    end = n < count ? vertices[n] : vertices[0];
    return 1;
}
