// Point conversions through the host's current UCS.
#include "helper/ArxTransClass.h"

#include "host/sdk/UcsConversion.h"

AcGePoint3d ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d const& ucsPoint)
{
    // Starts as the input, so the point comes back unchanged if the conversion writes nothing.
    AcGePoint3d wcsPoint = ucsPoint;
    acdbUcs2Wcs(ucsPoint, wcsPoint);
    return wcsPoint;
}

AcGePoint3d ArxTransClass::Arx_WcsToUcsPoint(AcGePoint3d const& wcsPoint)
{
    // Preset for the same reason.
    AcGePoint3d ucsPoint = wcsPoint;
    acdbWcs2Ucs(wcsPoint, ucsPoint);
    return ucsPoint;
}
