// Numbers and angles to and from the text a user reads and types on the command line.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/Geometry.h"

#include <string>
#include <string_view>

namespace editor {

// Linear unit formats, numbered as the LUNITS system variable numbers them.
enum class LinearUnits {
    Decimal = 2,
};

struct RealFormat {
    LinearUnits units { LinearUnits::Decimal };
    int precision { 4 };  // decimal places, 0 to 8
    int dimzin { 0 };     // bit 4 drops the leading zero ("0.5" -> ".5"), bit 8 trailing zeros
};

// The value as the command line shows it: halves round away from zero on the value's shortest
// decimal form of 16 significant digits, so 1.005 at two places reads "1.01"; a negative value
// that rounds to zero has no sign. Fails for NaN, infinities and a precision outside 0 to 8.
base::ErrorOr<std::string> format_real(double value, RealFormat format);

// A distance typed in decimal units: blanks around it, a sign, ".5", "5.", "1e3", "1/2" and
// "1 1/2" are accepted; anything else, or a value beyond the range of a double, fails.
base::ErrorOr<double> parse_distance(std::string_view text);

// The direction from one point to another in the plane of their frame, z ignored, in [0, 2π).
double angle_between(base::Point3 from, base::Point3 to);

}
