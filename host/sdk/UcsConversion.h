// Points and vectors between the current UCS of the working database and the world.
#pragma once

#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/AcGeVector3d.h"
#include "host/sdk/AdsCodes.h"

// The ads forms: `from` and `to` may be the same array. A non-zero isVector converts a
// displacement: it turns with the UCS but does not shift with its origin.
// RTNORM, or RTERROR when no drawing is open (to is then unchanged).
int acdbUcs2Wcs(ads_point const from, ads_point to, int isVector);
int acdbWcs2Ucs(ads_point const from, ads_point to, int isVector);

// The same for the geometry types: a point shifts and turns, a vector only turns.
int acdbUcs2Wcs(AcGePoint3d const& from, AcGePoint3d& to);
int acdbUcs2Wcs(AcGeVector3d const& from, AcGeVector3d& to);
int acdbWcs2Ucs(AcGePoint3d const& from, AcGePoint3d& to);
int acdbWcs2Ucs(AcGeVector3d const& from, AcGeVector3d& to);
