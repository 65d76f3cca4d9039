// Splits ASCII DXF into tags without copying: each value is a view of the input.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/dxf/Tag.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dxf {

class AsciiTagReader {
public:
    // Values longer than this are malformed, except the text groups below.
    static constexpr std::size_t max_value_length = 64 * 1024;
    // Text (1, 3) and extended-data strings (1000) of some writers hold whole paragraphs.
    static constexpr std::size_t max_long_text_length = 16 * 1024 * 1024;

    // bytes must outlive the reader; file names the input in messages.
    AsciiTagReader(std::string_view bytes, std::string_view file);

    // The next tag, skipping comments; false at the end of the input.
    base::ErrorOr<bool> next(Tag& tag);

private:
    // A group code line as writers lay it out (right-aligned digits, then the line end), taken
    // whole; -1, with nothing taken, for any other line (a plain group code has no sign).
    int take_plain_group_code();
    // The next line without its line end; a null view when it is longer than max_length.
    // Only called with input left, so a taken line always points into it.
    std::string_view take_line(std::size_t max_length);
    base::Error too_long(std::string_view what, std::size_t max_length) const;
    base::Error error(std::uint64_t line, std::string_view message) const;

    std::string_view m_rest;
    std::string_view m_file;
    std::uint64_t m_line { 0 };
};

}
