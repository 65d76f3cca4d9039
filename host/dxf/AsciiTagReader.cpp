// Line splitting of ASCII DXF with bounded scans, so a huge or endless line is an error, not a stall.
#include "host/dxf/AsciiTagReader.h"

#include "host/base/NumberParsing.h"
#include "host/dxf/GroupCode.h"
#include "host/dxf/ReadError.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace dxf {

namespace {

// A group code is at most four digits with a sign and the padding writers put before it.
constexpr std::size_t max_group_code_length = 64;
constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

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

base::ErrorOr<std::string_view> AsciiTagReader::line(std::size_t max_length, std::string_view what)
{
    ++m_line;
    // One byte more than allowed for the "\r" of a CR LF line end.
    std::size_t const scan = std::min(m_rest.size(), max_length + 2);
    auto const* end = static_cast<char const*>(std::memchr(m_rest.data(), '\n', scan));
    std::size_t length;
    std::size_t consumed;
    if (end) {
        length = static_cast<std::size_t>(end - m_rest.data());
        consumed = length + 1;
    } else if (scan == m_rest.size()) {
        length = consumed = m_rest.size();
    } else {
        return error(m_line, std::string(what) + " is longer than " + std::to_string(max_length) + " bytes");
    }
    std::string_view text = m_rest.substr(0, length);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    if (text.size() > max_length)
        return error(m_line, std::string(what) + " is longer than " + std::to_string(max_length) + " bytes");
    m_rest.remove_prefix(consumed);
    return text;
}

base::ErrorOr<bool> AsciiTagReader::next(Tag& tag)
{
    while (!m_rest.empty()) {
        std::string_view const code_text = TRY(line(max_group_code_length, "the group code"));
        std::uint64_t const code_line = m_line;
        auto const code = base::parse_integer(code_text);
        if (!code)
            return error(code_line, "expected a group code, found \"" + std::string(code_text) + "\"");
        if (*code < min_group_code || *code > max_group_code)
            return error(code_line, "group code " + std::to_string(*code) + " is outside 0 to " + std::to_string(max_group_code));
        if (m_rest.empty())
            return error(code_line, "the file ends after group code " + std::to_string(*code) + ", without its value");
        int const group_code = static_cast<int>(*code);
        std::string_view const value = TRY(line(max_value_length_for(group_code), "the value"));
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
