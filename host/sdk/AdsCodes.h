// Result codes of the ads interface and the value-type codes of result buffers, as the SDK numbers them.
#pragma once

#include <cstdint>

// Results of the acut/aced calls: RTNORM is success.
inline constexpr int RTNORM = 5100;
inline constexpr int RTNONE = 5000;
inline constexpr int RTERROR = -5001;
inline constexpr int RTCAN = -5002;
inline constexpr int RTREJ = -5003;
inline constexpr int RTFAIL = -5004;
inline constexpr int RTKWORD = -5005;

// Value types of a result buffer outside xrecords (there the DXF group code is the type).
inline constexpr int RTREAL = 5001;
inline constexpr int RTPOINT = 5002; // 2D point: z is not used
inline constexpr int RTSHORT = 5003; // 16-bit integer: keeps the low 16 bits, reads back sign-extended
inline constexpr int RTANG = 5004; // angle in radians
inline constexpr int RTSTR = 5005;
inline constexpr int RTENAME = 5006;
inline constexpr int RT3DPOINT = 5009;
inline constexpr int RTLONG = 5010; // 32-bit integer

// An entity name of the ads interface: two integers that stand for an object id (acdbGetAdsName).
using ads_name = std::int64_t[2];
// A point of the ads interface: x, y, z.
using ads_point = double[3];
using ads_real = double;
