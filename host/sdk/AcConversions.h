// Numbers and angles to and from command-line text, in the SDK's names.
//
// Units: -1 is the drawing's LUNITS, 2 decimal; other unit modes are not offered and give RTERROR.
#pragma once

#include "host/sdk/AdsCodes.h"

#include <cstddef>

// The value as text with precision decimal places (-1: LUPREC), trailing zeros as the drawing's
// DIMZIN says, halves rounded away from zero. A result that does not fit resultSize (with the
// terminating zero) is not cut: the call fails with an empty result.
int acdbRToS(ads_real value, int unit, int precision, char* result, std::size_t resultSize);
template<std::size_t N>
int acdbRToS(ads_real value, int unit, int precision, char (&result)[N])
{
    return acdbRToS(value, unit, precision, result, N);
}

// A distance typed in decimal: " 1.5", "+1.5", ".5", "1e3", "1/2", "1 1/2"; RTERROR for anything else.
int acdbDisToF(char const* text, int unit, ads_real* result);

// Radians from the UCS X axis, counter-clockwise, z ignored, in [0, 2π).
ads_real acutAngle(ads_point const from, ads_point const to);
