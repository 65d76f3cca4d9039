// One group-code/value pair as a tag reader yields it, pointing into the reader's input.
#pragma once

#include <cstdint>
#include <string_view>

namespace dxf {

struct Tag {
    int code { 0 };
    // ASCII DXF: the value line without its line end. Binary DXF: the bytes of a string, or a binary
    // chunk in hexadecimal (as ASCII DXF writes it); empty for a number, which is in real or integer.
    // Valid as long as the reader and its input.
    std::string_view text;
    // Binary DXF only: the typed value of a number group code, by its value type.
    union {
        double real;
        std::int64_t integer { 0 };
    };
    // Where the tag starts: the line of its group code in ASCII DXF (from 1), the byte offset in binary DXF.
    std::uint64_t position { 0 };
};

}
