// Points between the current UCS and the world.
#pragma once

#include "host/sdk/AcGePoint3d.h"

class ArxTransClass {
public:
    static AcGePoint3d Arx_UcsToWcsPoint(AcGePoint3d const& ucsPoint);
    static AcGePoint3d Arx_WcsToUcsPoint(AcGePoint3d const& wcsPoint);
};
