// The SDK's conversions over the editor's, with the drawing's LUPREC and DIMZIN.
#include "host/sdk/AcConversions.h"

#include "host/editor/Conversions.h"
#include "host/editor/EditorInput.h"
#include "host/editor/SysVars.h"
#include "host/sdk/AdsPoint.h"
#include "host/sdk/EditorServices.h"

#include <cstring>

namespace {

// Hands number formatting, distance parsing and angle measurement to the editor's functions and
// turns their errors into RTERROR. The two text conversions first check the caller's pointers and
// the unit code, then write a value only once the editor has succeeded. Formatting also reads
// variables through the running editor services at each call, so the same number can give
// different text after a variable changes.
constexpr int lunits_of_drawing = -1;
constexpr int decimal_units = 2;

// A 16-bit variable of the current drawing, or the host's default when no drawing is open.
int drawing_variable(char const* name, int fallback)
{
    auto* services = sdk::EditorServices::running();
    if (!services)
        return fallback;
    auto const value = services->input().variables().get(name);
    // std::get throws for a value of another type, so only names of 16-bit variables may be passed
    // here.
    return value.is_error() ? fallback : std::get<std::int16_t>(value.value());
}

}

int acdbRToS(ads_real value, int unit, int precision, char* result, std::size_t resultSize)
{
    if (!result || resultSize == 0)
        return RTERROR;
    // Emptied before the remaining checks, so each later failure leaves an empty string instead of
    // the caller's old text.
    result[0] = '\0';
    if (unit != lunits_of_drawing && unit != decimal_units)
        return RTERROR;
    editor::RealFormat const format {
        editor::LinearUnits::Decimal,
        precision == -1 ? drawing_variable("LUPREC", 4) : precision,
        drawing_variable("DIMZIN", 0),
    };
    auto const text = editor::format_real(value, format);
    // size() leaves out the terminating zero, hence >=: "12.50" has size 5, fails with resultSize
    // 5 and fits with 6.
    if (text.is_error() || text.value().size() >= resultSize)
        return RTERROR;
    std::memcpy(result, text.value().c_str(), text.value().size() + 1);
    return RTNORM;
}

int acdbDisToF(char const* text, int unit, ads_real* result)
{
    if (!text || !result || (unit != lunits_of_drawing && unit != decimal_units))
        return RTERROR;
    // Parsed into a local first, so a refused text leaves *result as the caller had it.
    auto const value = editor::parse_distance(text);
    if (value.is_error())
        return RTERROR;
    *result = value.value();
    return RTNORM;
}

ads_real acutAngle(ads_point const from, ads_point const to)
{
    return editor::angle_between(sdk::pointOf(from), sdk::pointOf(to));
}
