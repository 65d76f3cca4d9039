// Group-code value types and the width rules of typed values.
#include "host/db/TypedValue.h"

#include <array>

namespace db {

namespace {

// Decides from a group code what kind of value it holds, and builds typed values that agree with
// it. Each factory checks that the code is in range and that its kind fits, and returns an error
// otherwise, so a mismatched value is not built. Integers are cut to the width of their code
// before they are stored. The accessors do not convert: asking for another type than the stored
// one fails a VERIFY.
struct CodeRange {
    int first;
    int last;
    ValueKind kind;
};

// The group code ranges of the DXF reference; anything not listed is a string.
constexpr std::array code_ranges {
    CodeRange { 5, 5, ValueKind::Handle },
    CodeRange { 10, 18, ValueKind::Point },
    CodeRange { 19, 59, ValueKind::Real },
    CodeRange { 60, 79, ValueKind::Int16 },
    CodeRange { 90, 99, ValueKind::Int32 },
    CodeRange { 105, 105, ValueKind::Handle },
    CodeRange { 110, 112, ValueKind::Point },
    CodeRange { 113, 149, ValueKind::Real },
    CodeRange { 160, 169, ValueKind::Int64 },
    CodeRange { 170, 179, ValueKind::Int16 },
    CodeRange { 210, 210, ValueKind::Point },
    CodeRange { 211, 239, ValueKind::Real },
    // 280-289 are 8-bit in files but 16-bit in result buffers; 16 bits hold both.
    CodeRange { 270, 289, ValueKind::Int16 },
    CodeRange { 290, 299, ValueKind::Bool },
    CodeRange { 310, 319, ValueKind::Binary },
    CodeRange { 320, 369, ValueKind::Handle },
    CodeRange { 370, 389, ValueKind::Int16 },
    CodeRange { 390, 399, ValueKind::Handle },
    CodeRange { 400, 409, ValueKind::Int16 },
    CodeRange { 420, 429, ValueKind::Int32 },
    CodeRange { 440, 459, ValueKind::Int32 },
    CodeRange { 460, 469, ValueKind::Real },
    CodeRange { 480, 481, ValueKind::Handle },
    CodeRange { 1004, 1004, ValueKind::Binary },
    CodeRange { 1005, 1005, ValueKind::Handle },
    CodeRange { 1010, 1013, ValueKind::Point },
    CodeRange { 1014, 1059, ValueKind::Real },
    CodeRange { 1060, 1070, ValueKind::Int16 },
    CodeRange { 1071, 1071, ValueKind::Int32 },
};

// These four kinds share one 64-bit storage type, Bool included.
bool is_integer_kind(ValueKind kind)
{
    return kind == ValueKind::Int16 || kind == ValueKind::Int32 || kind == ValueKind::Int64 || kind == ValueKind::Bool;
}

base::Error kind_error(int code, char const* given)
{
    // Range is tested first, because an invalid code would otherwise be reported as holding the
    // wrong kind. The limits are written out in the message and must change along with the
    // constants.
    if (!is_valid_group_code(code))
        return base::Error::from_string("group code " + std::to_string(code) + " is outside 0 to 1071");
    return base::Error::from_string("group code " + std::to_string(code) + " does not hold " + given);
}

}

bool is_valid_group_code(int code) { return code >= lowest_group_code && code <= highest_group_code; }

// The ranges do not overlap, so their order does not affect the result. A code in none of them is
// a string, and that includes invalid ones such as 2000; callers must therefore check
// is_valid_group_code themselves.
ValueKind value_kind(int code)
{
    for (CodeRange const& range : code_ranges)
        if (code >= range.first && code <= range.last)
            return range.kind;
    return ValueKind::String;
}

base::ErrorOr<TypedValue> TypedValue::text(int code, std::string value)
{
    ValueKind const kind = value_kind(code);
    // Binary data is stored as a string as well, so code 310 is accepted here just like code 1.
    if (!is_valid_group_code(code) || (kind != ValueKind::String && kind != ValueKind::Binary))
        return kind_error(code, "a string");
    return TypedValue(code, std::move(value));
}

// Keeps the low bits that fit the kind, without an error on overflow: 70000 under a 16-bit code
// becomes 70000 - 65536 = 4464. Any non-zero Bool becomes 1, and Int64 passes unchanged.
static std::int64_t kept_width(ValueKind kind, std::int64_t value)
{
    switch (kind) {
    case ValueKind::Int16:
        return static_cast<std::int16_t>(value);
    case ValueKind::Int32:
        return static_cast<std::int32_t>(value);
    case ValueKind::Bool:
        return value != 0 ? 1 : 0;
    default:
        return value;
    }
}

base::ErrorOr<TypedValue> TypedValue::integer(int code, std::int64_t value)
{
    ValueKind const kind = value_kind(code);
    if (!is_valid_group_code(code) || !is_integer_kind(kind))
        return kind_error(code, "an integer");
    return TypedValue(code, kept_width(kind, value));
}

base::ErrorOr<TypedValue> TypedValue::real(int code, double value) { return of_kind(code, ValueKind::Real, "a real", value); }
base::ErrorOr<TypedValue> TypedValue::point(int code, base::Point3 value) { return of_kind(code, ValueKind::Point, "a point", value); }
base::ErrorOr<TypedValue> TypedValue::handle(int code, Handle value) { return of_kind(code, ValueKind::Handle, "a handle", value); }

// Shared by the kinds that have a storage type to themselves. The match is exact, so a real given
// for the integer code 70 is refused, and so is a point given for code 40.
base::ErrorOr<TypedValue> TypedValue::of_kind(int code, ValueKind kind, char const* kind_text, Storage value)
{
    if (!is_valid_group_code(code) || value_kind(code) != kind)
        return kind_error(code, kind_text);
    return TypedValue(code, std::move(value));
}

// T must be the very type stored; an integer is not read as a double. The result refers into the
// variant passed in and lives no longer than that.
template<typename T>
static T const& stored_as(std::variant<std::string, std::int64_t, double, base::Point3, Handle> const& value)
{
    VERIFY(std::holds_alternative<T>(value));
    return *std::get_if<T>(&value);
}

std::string const& TypedValue::as_text() const { return stored_as<std::string>(m_value); }
// Serves all integer kinds; a Bool reads as 0 or 1.
std::int64_t TypedValue::as_integer() const { return stored_as<std::int64_t>(m_value); }
double TypedValue::as_real() const { return stored_as<double>(m_value); }
base::Point3 TypedValue::as_point() const { return stored_as<base::Point3>(m_value); }
Handle TypedValue::as_handle() const { return stored_as<Handle>(m_value); }

}
