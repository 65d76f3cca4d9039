// UCS conversions over the core's frames, with the working database's current UCS.
#include "host/sdk/UcsConversion.h"

#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/Internals.h"

namespace {

// Points into the database's header instead of copying, so use the frame at once and do not keep
// it past a change of the working database. Null when there is no working database.
base::Frame const* currentUcs()
{
    AcDbDatabase const* const database = acdbHostApplicationServices()->workingDatabase();
    return database ? &sdk::Internals::core(*database).header().ucs.frame : nullptr;
}

// Value picks the overloads of toCore, fromCore and the frame's conversion, which is how points
// and vectors come to be treated differently. The result is complete before it is assigned, so
// from and to may be the same object, and a failure leaves to untouched.
template<class Value, class Convert>
int convert(Value const& from, Value& to, Convert&& conversion)
{
    base::Frame const* const ucs = currentUcs();
    if (!ucs)
        return RTERROR;
    to = sdk::fromCore(conversion(*ucs, sdk::toCore(from)));
    return RTNORM;
}

// The generic parameter lets one lambda serve core points and core vectors alike.
auto const toWorld = [](base::Frame const& frame, auto value) { return frame.to_world(value); };
auto const toFrame = [](base::Frame const& frame, auto value) { return frame.to_frame(value); };

// Wraps the bare array in a typed value, because the type alone tells convert() whether the origin
// counts. With an unrotated UCS at origin (10, 0, 0), the array (1, 2, 3) goes to world as (11, 2,
// 3) for a point and stays (1, 2, 3) for a vector.
template<class Conversion>
int convertAds(ads_point const from, ads_point to, int isVector, Conversion&& conversion)
{
    int result;
    if (isVector) {
        AcGeVector3d vector;
        result = convert(AcGeVector3d(from[0], from[1], from[2]), vector, conversion);
        if (result == RTNORM)
            to[0] = vector.x, to[1] = vector.y, to[2] = vector.z;
    } else {
        AcGePoint3d point;
        result = convert(AcGePoint3d(from[0], from[1], from[2]), point, conversion);
        if (result == RTNORM)
            to[0] = point.x, to[1] = point.y, to[2] = point.z;
    }
    return result;
}

}

int acdbUcs2Wcs(ads_point const from, ads_point to, int isVector) { return convertAds(from, to, isVector, toWorld); }
int acdbWcs2Ucs(ads_point const from, ads_point to, int isVector) { return convertAds(from, to, isVector, toFrame); }
int acdbUcs2Wcs(AcGePoint3d const& from, AcGePoint3d& to) { return convert(from, to, toWorld); }
int acdbUcs2Wcs(AcGeVector3d const& from, AcGeVector3d& to) { return convert(from, to, toWorld); }
int acdbWcs2Ucs(AcGePoint3d const& from, AcGePoint3d& to) { return convert(from, to, toFrame); }
int acdbWcs2Ucs(AcGeVector3d const& from, AcGeVector3d& to) { return convert(from, to, toFrame); }
