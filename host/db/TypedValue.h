// One value of a typed value chain (xrecord data, result buffers): a DXF group code and a value of the code's type.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/Geometry.h"
#include "host/db/Handle.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace db {

// The value type DXF gives each group code.
enum class ValueKind : std::uint8_t {
    String,
    Real,
    Point,
    Int16,
    Int32,
    Int64,
    Bool,
    Handle,
    // Binary chunks, kept as their hexadecimal text.
    Binary,
};

constexpr int lowest_group_code = 0;
constexpr int highest_group_code = 1071;

// Codes from 0 to 1071; codes DXF leaves undefined are strings, so any chain survives as text.
// Points are whole (10, not 10/20/30): the Y and Z codes alone (20-39, 120-139, 220-239, 1020-1059) are reals.
ValueKind value_kind(int code);
bool is_valid_group_code(int code);

class TypedValue {
public:
    // Each fails when the code is outside 0..1071 or its type is another.
    // String and Binary codes.
    static base::ErrorOr<TypedValue> text(int code, std::string value);
    // Integer and Bool codes. Int16 codes keep the low 16 bits and Int32 codes the low 32,
    // read back sign-extended (50000 at code 70 reads -15536); Bool codes keep 0 or 1.
    static base::ErrorOr<TypedValue> integer(int code, std::int64_t value);
    static base::ErrorOr<TypedValue> real(int code, double value);
    static base::ErrorOr<TypedValue> point(int code, base::Point3 value);
    static base::ErrorOr<TypedValue> handle(int code, Handle value);

    int code() const { return m_code; }
    ValueKind kind() const { return value_kind(m_code); }

    // Each VERIFYs the kind; callers switch on kind() first.
    std::string const& as_text() const;
    std::int64_t as_integer() const;
    double as_real() const;
    base::Point3 as_point() const;
    Handle as_handle() const;

    bool operator==(TypedValue const&) const = default;

private:
    using Storage = std::variant<std::string, std::int64_t, double, base::Point3, Handle>;
    TypedValue(int code, Storage value)
        : m_code(static_cast<std::int16_t>(code))
        , m_value(std::move(value))
    {
    }
    static base::ErrorOr<TypedValue> of_kind(int code, ValueKind kind, char const* kind_text, Storage value);

    std::int16_t m_code;
    Storage m_value;
};

using TypedValues = std::vector<TypedValue>;

}
