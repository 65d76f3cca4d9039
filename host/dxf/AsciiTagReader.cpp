// Line splitting of ASCII DXF with bounded scans, so a huge or endless line is an error, not a stall.
#include "host/dxf/AsciiTagReader.h"

#include "host/base/NumberParsing.h"
#include "host/dxf/GroupCode.h"
#include "host/dxf/ReadError.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace dxf {

namespace {

// A group code is at most four digits with a sign and the padding writers put before it.
constexpr std::size_t max_group_code_length = 64;
constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// Most lines are a few bytes long: eight bytes at a time find their end before a library call
// would have started; longer lines go to memchr.
char const* find_line_end(char const* text, std::size_t size)
{
    constexpr std::size_t short_line = 24;
    std::size_t const head = std::min(size, short_line);
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        for (; i + sizeof(std::uint64_t) <= head; i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, text + i, sizeof word);
            // A zero byte of word ^ "\n\n..." is a line end; the lowest one found is the first in memory.
            std::uint64_t const line_ends = word ^ (ones * '\n');
            std::uint64_t const found = (line_ends - ones) & ~line_ends & (ones * 0x80);
            if (found)
                return text + i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    for (; i < head; ++i) {
        if (text[i] == '\n')
            return text + i;
    }
    if (size == head)
        return nullptr;
    return static_cast<char const*>(std::memchr(text + head, '\n', size - head));
}

std::size_t max_value_length_for(int code)
{
    return code == 1 || code == 3 || code == 1000 ? AsciiTagReader::max_long_text_length : AsciiTagReader::max_value_length;
}

}

AsciiTagReader::AsciiTagReader(std::string_view bytes, std::string_view file)
    : m_rest(bytes)
    , m_file(file)
{
    if (m_rest.starts_with(utf8_byte_order_mark))
        m_rest.remove_prefix(utf8_byte_order_mark.size());
}

base::Error AsciiTagReader::error(std::uint64_t line, std::string_view message) const
{
    return read_error(m_file, PositionKind::Line, line, message);
}

int AsciiTagReader::take_plain_group_code()
{
    // Wide enough for the four digits of the largest group code and the padding before shorter ones.
    constexpr std::size_t plain_length = 8;
    std::size_t const limit = std::min(m_rest.size(), plain_length);
    std::size_t i = 0;
    while (i < limit && m_rest[i] == ' ')
        ++i;
    std::size_t const digits_start = i;
    int value = 0;
    while (i < limit && m_rest[i] >= '0' && m_rest[i] <= '9')
        value = value * 10 + (m_rest[i++] - '0');
    bool const has_digits = i > digits_start;
    if (i < limit && m_rest[i] == '\r')
        ++i;
    if (!has_digits || i >= limit || m_rest[i] != '\n')
        return -1;
    m_rest.remove_prefix(i + 1);
    ++m_line;
    return value;
}

std::string_view AsciiTagReader::take_line(std::size_t max_length)
{
    ++m_line;
    // One byte more than allowed for the "\r" of a CR LF line end.
    std::size_t const scan = std::min(m_rest.size(), max_length + 2);
    auto const* end = find_line_end(m_rest.data(), scan);
    std::size_t length;
    std::size_t consumed;
    if (end) {
        length = static_cast<std::size_t>(end - m_rest.data());
        consumed = length + 1;
    } else if (scan == m_rest.size()) {
        length = consumed = m_rest.size();
    } else {
        return {};
    }
    std::string_view text = m_rest.substr(0, length);
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    if (text.size() > max_length)
        return {};
    m_rest.remove_prefix(consumed);
    return text;
}

base::Error AsciiTagReader::too_long(std::string_view what, std::size_t max_length) const
{
    return error(m_line, std::string(what) + " is longer than " + std::to_string(max_length) + " bytes");
}

base::ErrorOr<bool> AsciiTagReader::next(Tag& tag)
{
    while (!m_rest.empty()) {
        std::int64_t code = take_plain_group_code();
        if (code < 0) {
            std::string_view const code_text = take_line(max_group_code_length);
            if (!code_text.data())
                return too_long("the group code", max_group_code_length);
            auto const parsed = base::parse_integer(code_text);
            if (!parsed)
                return error(m_line, "expected a group code, found \"" + std::string(code_text) + "\"");
            code = *parsed;
        }
        std::uint64_t const code_line = m_line;
        if (code < min_group_code || code > max_group_code)
            return error(code_line, "group code " + std::to_string(code) + " is outside 0 to " + std::to_string(max_group_code));
        if (m_rest.empty())
            return error(code_line, "the file ends after group code " + std::to_string(code) + ", without its value");
        int const group_code = static_cast<int>(code);
        std::size_t const max_length = max_value_length_for(group_code);
        std::string_view const value = take_line(max_length);
        if (!value.data())
            return too_long("the value", max_length);
        if (group_code == comment_group_code)
            continue;
        tag.code = group_code;
        tag.text = value;
        tag.position = code_line;
        return true;
    }
    return false;
}

}
