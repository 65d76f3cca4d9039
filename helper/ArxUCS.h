// Named coordinate systems in the UCS table, as the site systems store them: an origin in the
// world XY plane and an X axis at an angle in degrees, counter-clockwise from the world X axis.
#pragma once

#include "helper/ArxTypes.h"

#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"

class ArxUCS {
public:
    // Replace the lists' contents with one entry per named UCS in table order: its name, origin
    // (world; z = 0 in the 3D form) and X-axis angle in degrees, in [0, 360).
    static int Arx_getAllCoordinate(ArxStringArray& names, AcGePoint2dArray& origins, AcGeDoubleArray& angles);
    static int Arx_getAllCoordinate(ArxStringArray& names, AcGePoint3dArray& origins, AcGeDoubleArray& angles);
    // One named UCS per entry: origin (x, y, 0), X axis (cos, sin, 0), Y axis (-sin, cos, 0). A UCS
    // of the same name takes the new values. 0 when the lists differ in length or a name is refused.
    static int Arx_setAllCoordinate(ArxStringArray const& names, AcGePoint2dArray origins, AcGeDoubleArray angles);
    // Erases each named UCS of the list; 0 when one of them is missing.
    static int Arx_DelCoordinate(ArxStringArray const& names);
    // The current UCS's X-axis angle in radians from the world X axis, in [0, 2π).
    static double Arx_getcCoordinateXangle();
};
