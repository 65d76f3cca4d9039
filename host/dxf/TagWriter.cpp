// Number formatting with std::to_chars straight into the output buffer; text through the code page.
#include "host/dxf/TagWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace dxf {

namespace {

constexpr std::string_view line_end = "\r\n";

bool is_plain_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto const byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80;
    });
}

// DXF readers take a real by its decimal point: "0" would be read back as an integer by some.
char* with_decimal_point(char* first, char* last)
{
    if (std::find(first, last, '.') != last)
        return last;
    char* const exponent = std::find(first, last, 'e');
    std::memmove(exponent + 2, exponent, static_cast<std::size_t>(last - exponent));
    exponent[0] = '.';
    exponent[1] = '0';
    return last + 2;
}

}

TagWriter::TagWriter(ByteSink sink, base::CodePage& code_page)
    : m_sink(std::move(sink))
    , m_code_page(code_page)
    , m_buffer(std::make_unique_for_overwrite<char[]>(chunk_size))
{
}

void TagWriter::text(int code, std::string_view utf8)
{
    group_code(code);
    if (is_plain_ascii(utf8))
        append(utf8);
    else
        append_escaped(m_code_page.encode(utf8));
    end_line();
}

void TagWriter::integer(int code, std::int64_t value)
{
    group_code(code);
    char* const first = room(max_number_line);
    m_used += static_cast<std::size_t>(std::to_chars(first, first + max_number_line, value).ptr - first);
    end_line();
}

void TagWriter::real(int code, double value)
{
    if (!check_finite(code, value))
        return;
    group_code(code);
    char* const first = room(max_number_line);
    // The shortest round-trip form has at most 24 characters; two more for the decimal point fit.
    char* const last = std::to_chars(first, first + max_number_line - 2, value).ptr;
    m_used += static_cast<std::size_t>(with_decimal_point(first, last) - first);
    end_line();
}

void TagWriter::real(int code, double value, int significant_digits)
{
    if (!check_finite(code, value))
        return;
    group_code(code);
    char* const first = room(max_number_line);
    char* const last = std::to_chars(first, first + max_number_line - 2, value, std::chars_format::general, significant_digits).ptr;
    m_used += static_cast<std::size_t>(with_decimal_point(first, last) - first);
    end_line();
}

bool TagWriter::check_finite(int code, double value)
{
    if (std::isfinite(value))
        return true;
    fail(base::Error::from_string("cannot write the number " + std::to_string(value) + " in group "
        + std::to_string(code) + " at line " + std::to_string(m_lines + 1) + ": DXF holds finite numbers only"));
    return false;
}

void TagWriter::handle(int code, std::uint64_t value)
{
    group_code(code);
    char* const first = room(max_number_line);
    char* const last = std::to_chars(first, first + max_number_line, value, 16).ptr;
    std::transform(first, last, first, [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
    m_used += static_cast<std::size_t>(last - first);
    end_line();
}

void TagWriter::point(int code, base::Point3 const& point)
{
    real(code, point.x);
    real(code + 10, point.y);
    real(code + 20, point.z);
}

void TagWriter::point(int code, base::Point2 const& point)
{
    real(code, point.x);
    real(code + 10, point.y);
}

base::ErrorOr<void> TagWriter::finish()
{
    flush();
    if (m_error)
        return *m_error;
    return {};
}

void TagWriter::group_code(int code)
{
    char* const first = room(max_number_line);
    char* cursor = first;
    for (int width = 100; width > 1 && code < width; width /= 10)
        *cursor++ = ' ';
    cursor = std::to_chars(cursor, first + max_number_line, code).ptr;
    m_used += static_cast<std::size_t>(cursor - first);
    end_line();
}

void TagWriter::end_line()
{
    std::memcpy(room(line_end.size()), line_end.data(), line_end.size());
    m_used += line_end.size();
    ++m_lines;
}

void TagWriter::append(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (m_used == chunk_size)
            flush();
        std::size_t const part = std::min(bytes.size(), chunk_size - m_used);
        std::memcpy(m_buffer.get() + m_used, bytes.data(), part);
        m_used += part;
        bytes.remove_prefix(part);
    }
}

void TagWriter::append_escaped(std::string_view bytes)
{
    auto const is_control = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
    while (!bytes.empty()) {
        auto const control = std::find_if(bytes.begin(), bytes.end(), is_control);
        append({ bytes.begin(), control });
        if (control == bytes.end())
            return;
        char const caret[] = { '^', static_cast<char>(*control + 0x40) };
        append({ caret, sizeof caret });
        bytes.remove_prefix(static_cast<std::size_t>(control - bytes.begin()) + 1);
    }
}

char* TagWriter::room(std::size_t size)
{
    if (m_used + size > chunk_size)
        flush();
    return m_buffer.get() + m_used;
}

void TagWriter::flush()
{
    if (!m_error && m_used > 0) {
        auto result = m_sink({ m_buffer.get(), m_used });
        if (result.is_error())
            fail(result.release_error());
    }
    m_used = 0;
}

void TagWriter::fail(base::Error error)
{
    if (!m_error)
        m_error = std::move(error);
}

}
