// The value type that a DXF group code carries, from the DXF reference's group-code ranges.
#pragma once

#include <cstddef>

namespace dxf {

enum class ValueType {
    Text,
    Real,
    Int16,
    Int32,
    Int64,
    // Group codes 290-299: one byte in binary DXF, 0 or 1.
    Bool,
    // Group codes 310-319 and 1004: hexadecimal text in ASCII DXF, length-prefixed bytes in binary DXF.
    Binary,
};

// Group codes the format allows; anything outside is malformed input.
constexpr int min_group_code = 0;
constexpr int max_group_code = 1071;
// A comment line pair; readers skip it.
constexpr int comment_group_code = 999;

constexpr ValueType value_type(int code)
{
    auto in = [code](int first, int last) { return code >= first && code <= last; };
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return ValueType::Real;
    if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
        return ValueType::Int16;
    if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071)
        return ValueType::Int32;
    if (in(160, 169))
        return ValueType::Int64;
    if (in(290, 299))
        return ValueType::Bool;
    if (in(310, 319) || code == 1004)
        return ValueType::Binary;
    return ValueType::Text;
}

constexpr bool is_number(ValueType type) { return type != ValueType::Text && type != ValueType::Binary; }

// Groups by which an object owns another: soft owner 350, hard owner 360, and 361, by which
// viewports own their SUN.
constexpr bool is_owner_pointer(int code) { return code == 350 || code == 360 || code == 361; }

}
