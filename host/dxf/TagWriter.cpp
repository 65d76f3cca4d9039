// Number formatting with std::to_chars straight into the output buffer; text through the code page.
#include "host/dxf/TagWriter.h"

#include "host/dxf/GroupCode.h"
#include "host/dxf/ValueLimits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace dxf {

namespace {

constexpr std::string_view line_end = "\r\n";
constexpr int highest_group_code = 1071;
// A sign and 15 digits, before the ".0".
constexpr std::size_t max_whole_number_size = 16;

// "  0\r\n" to "1071\r\n": every group-code line, right-aligned in three columns as the release writes it.
struct GroupCodeLine {
    char bytes[8] {};
    std::uint8_t size { 0 };
};

constexpr std::array<GroupCodeLine, highest_group_code + 1> group_code_lines = [] {
    std::array<GroupCodeLine, highest_group_code + 1> lines {};
    for (int code = 0; code <= highest_group_code; ++code) {
        char digits[4] {};
        int count = 0;
        for (int rest = code; count == 0 || rest > 0; rest /= 10)
            digits[count++] = static_cast<char>('0' + rest % 10);
        GroupCodeLine& line = lines[static_cast<std::size_t>(code)];
        for (int pad = count; pad < 3; ++pad)
            line.bytes[line.size++] = ' ';
        while (count > 0)
            line.bytes[line.size++] = digits[--count];
        line.bytes[line.size++] = '\r';
        line.bytes[line.size++] = '\n';
    }
    return lines;
}();

bool is_plain_byte(char c)
{
    auto const byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80;
}

// Eight bytes at a time, as every tag's text passes here: a byte's top bit marks one from 0x80;
// adding 0x60 to its low seven bits sets that bit only from 0x20 on, and never carries over.
bool is_plain_ascii(std::string_view text)
{
    constexpr std::uint64_t top_bits = 0x8080808080808080ull;
    constexpr std::uint64_t low_bits = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t to_space = 0x6060606060606060ull;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        std::uint64_t const from_space = ((word & low_bits) + to_space) & top_bits;
        if (((word & top_bits) | (from_space ^ top_bits)) != 0)
            return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), is_plain_byte);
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

// Whole numbers below this are exact and have at most 15 digits, all of them needed to read back.
constexpr double largest_whole_number = 1e15;

// A whole number (grid points, most coordinates a drafter types) in the form the shortest
// round-trip conversion gives it, digits and ".0", without the conversion's search for the
// shortest digits; nothing where that form has an exponent (1e+05 is shorter than 100000), or
// for -0, whose sign the digits would lose.
char* whole_number(char* first, double value)
{
    if (!(std::fabs(value) < largest_whole_number) || value != std::trunc(value) || (value == 0 && std::signbit(value)))
        return nullptr;
    auto const whole = static_cast<std::int64_t>(value);
    std::uint64_t magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    int digits = 1, trailing_zeros = 0;
    for (std::uint64_t rest = magnitude; rest >= 10; rest /= 10)
        ++digits;
    for (std::uint64_t rest = magnitude; rest != 0 && rest % 10 == 0; rest /= 10)
        ++trailing_zeros;
    // The scientific form: the significant digits, a point between them when there are several, "e+NN".
    int const significant = digits - trailing_zeros;
    int const scientific_size = significant + (significant > 1 ? 1 : 0) + 4;
    if (magnitude != 0 && scientific_size < digits)
        return nullptr;
    char* const last = std::to_chars(first, first + max_whole_number_size, whole).ptr;
    last[0] = '.';
    last[1] = '0';
    return last + 2;
}

}

TagWriter::TagWriter(ByteSink sink, base::CodePage& code_page)
    : m_sink(std::move(sink))
    , m_code_page(code_page)
{
    // Group-code lines are copied whole from their table: the slack takes what lies past the line.
    for (auto& buffer : m_buffers)
        buffer = std::make_unique_for_overwrite<char[]>(chunk_size + sizeof(GroupCodeLine::bytes));
}

TagWriter::~TagWriter()
{
    static_cast<void>(release_sink());
}

void TagWriter::text(int code, std::string_view utf8)
{
    // Nearly every value is far shorter than any limit: one comparison passes it.
    if (utf8.size() > max_value_characters && !check_length(code, utf8)) [[unlikely]]
        return;
    bool const plain = is_plain_ascii(utf8);
    if (plain && utf8.size() <= max_inline_text) {
        char* const value = start_tag(code, utf8.size());
        std::memcpy(value, utf8.data(), utf8.size());
        end_tag(value + utf8.size());
        return;
    }
    // After the call, which may have moved on to the other buffer.
    char* const value = start_tag(code, 0);
    m_used = static_cast<std::size_t>(value - buffer());
    if (plain)
        append(utf8);
    else
        append_escaped(m_code_page.encode(utf8));
    end_tag(room(line_end.size()));
}

bool TagWriter::check_length(int code, std::string_view utf8)
{
    // A value the reader would refuse fails the save rather than making a file that cannot be opened.
    if (value_type(code) != ValueType::Text || fits_value_limit(code, utf8))
        return true;
    fail(base::Error::from_string("cannot write the text of group " + std::to_string(code) + " at line " + std::to_string(line() + 2)
        + ": it holds more than " + std::to_string(max_characters_for(code)) + " characters, more than a drawing's value may hold"));
    return false;
}

void TagWriter::integer(int code, std::int64_t value)
{
    char* const first = start_tag(code, max_number);
    end_tag(std::to_chars(first, first + max_number, value).ptr);
}

void TagWriter::real(int code, double value)
{
    if (!check_finite(code, value))
        return;
    char* const first = start_tag(code, max_number);
    if (char* const last = whole_number(first, value)) {
        end_tag(last);
        return;
    }
    // The shortest round-trip form has at most 24 characters; two more for the decimal point fit.
    end_tag(with_decimal_point(first, std::to_chars(first, first + max_number - 2, value).ptr));
}

void TagWriter::real(int code, double value, int significant_digits)
{
    if (!check_finite(code, value))
        return;
    char* const first = start_tag(code, max_number);
    char* const last = std::to_chars(first, first + max_number - 2, value, std::chars_format::general, significant_digits).ptr;
    end_tag(with_decimal_point(first, last));
}

bool TagWriter::check_finite(int code, double value)
{
    if (std::isfinite(value))
        return true;
    fail(base::Error::from_string("cannot write the number " + std::to_string(value) + " in group "
        + std::to_string(code) + " at line " + std::to_string(line() + 1) + ": DXF holds finite numbers only"));
    return false;
}

void TagWriter::handle(int code, std::uint64_t value)
{
    char* const first = start_tag(code, max_number);
    char* const last = std::to_chars(first, first + max_number, value, 16).ptr;
    std::transform(first, last, first, [](char c) { return (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c; });
    end_tag(last);
}

void TagWriter::point(int code, base::Point3 const& point)
{
    real(code, point.x);
    real(code + 10, point.y);
    real(code + 20, point.z);
}

void TagWriter::point(int code, base::Vector3 const& vector) { point(code, base::Point3 { vector.x, vector.y, vector.z }); }

void TagWriter::point(int code, base::Point2 const& point)
{
    real(code, point.x);
    real(code + 10, point.y);
}

base::ErrorOr<void> TagWriter::finish()
{
    flush();
    if (auto released = release_sink(); released.is_error())
        fail(released.release_error());
    if (m_error)
        return *m_error;
    return {};
}

base::ErrorOr<void> TagWriter::release_sink()
{
    if (std::exchange(m_sink_released, true))
        return {};
    return m_sink({});
}

char* TagWriter::start_tag(int code, std::size_t value_size)
{
    VERIFY(code >= 0 && code <= highest_group_code);
    GroupCodeLine const& line = group_code_lines[static_cast<std::size_t>(code)];
    char* const first = room(line.size + value_size + line_end.size());
    std::memcpy(first, line.bytes, sizeof line.bytes);
    return first + line.size;
}

void TagWriter::end_tag(char* value_end)
{
    value_end[0] = '\r';
    value_end[1] = '\n';
    m_used = static_cast<std::size_t>(value_end + 2 - buffer());
    ++m_tags;
}

void TagWriter::append(std::string_view bytes)
{
    while (!bytes.empty()) {
        if (m_used == chunk_size)
            flush();
        std::size_t const part = std::min(bytes.size(), chunk_size - m_used);
        std::memcpy(buffer() + m_used, bytes.data(), part);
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
    return buffer() + m_used;
}

void TagWriter::flush()
{
    if (!m_error && m_used > 0) {
        auto result = m_sink({ buffer(), m_used });
        if (result.is_error())
            fail(result.release_error());
        m_current = 1 - m_current;
    }
    m_used = 0;
}

void TagWriter::fail(base::Error error)
{
    if (!m_error)
        m_error = std::move(error);
}

}
