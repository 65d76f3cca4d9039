// The arithmetic of site coordinate systems: degrees and radians as the module converts them,
// the origin found from one point known in both systems, angles against the current UCS, and
// the segment of a polyline that a reference pick names.
#pragma once

#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"

// With π taken as 3.1415926, as stored systems have always been converted, so that a drawing's
// angles read back as they were written.
inline constexpr double kDegreesPerRadian = 57.295780490442965;
inline constexpr double kRadiansPerDegree = 0.017453292222222222;

// The world origin of a system whose A axis points at degrees and in which world (x, y) has the
// construction coordinates (a, b).
AcGePoint2d SiteOrigin(double x, double y, double a, double b, double degrees);
// A direction measured against a UCS turned by ucsDegrees, as an absolute angle: their sum, less
// 360 once when it reaches 360.
double AbsoluteAngle(double relativeDegrees, double ucsDegrees);
// The inverse for angles in [0, 360): the direction against that UCS, in [0, 360).
double RelativeAngle(double absoluteDegrees, double ucsDegrees);
// Ends of segment |segment| of a polyline with those vertices: v[n-1] to v[n], the closing
// segment v[count-1] to v[0] for n = count, and v[1] to v[0] for 0. 0 for fewer than two
// vertices or a number beyond the count.
int ReferenceSegment(AcGePoint3dArray const& vertices, int segment, AcGePoint3d& start, AcGePoint3d& end);
