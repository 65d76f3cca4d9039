// The kit's numeric fields: the display form a number is converted to, and the check on OK.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/Conversions.h"

#include <optional>
#include <string>
#include <string_view>

namespace kit {

struct NumericRange {
    double minimum;
    double maximum;
};

// A number in the display form of the format (the drawing's units, precision and zero
// suppression); text that is not a number stays as it is. The range plays no part: nothing is clamped.
std::string convert_number(std::string_view text, editor::RealFormat const&);

// Fails, saying why, on an empty field, on text that is not a number, and on a number outside the
// range (ends included) when one is set.
base::ErrorOr<double> validate_number(std::string_view text, std::optional<NumericRange> const&);

}
