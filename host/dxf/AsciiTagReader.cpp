// Line splitting of ASCII DXF with bounded scans, so a huge or endless line is an error, not a stall.
#include "host/dxf/AsciiTagReader.h"

#include "host/base/NumberParsing.h"
#include "host/dxf/GroupCode.h"
#include "host/dxf/ReadError.h"
#include "host/dxf/RecordTags.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dxf {

namespace {

// A group code is at most four digits with a sign and the padding writers put before it.
constexpr std::size_t max_group_code_length = 64;
constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";
constexpr std::size_t no_line_end = std::string_view::npos;

constexpr std::size_t block_size = 64;

// Bit i is set when block[i] ends a line, or is a NUL byte: a NUL, which no text of an ASCII
// drawing holds, ends its line so that taking the line finds it, at no cost to the other lines.
std::uint64_t line_ends_of_full_block(char const* block)
{
    std::uint64_t line_ends = 0;
#if defined(__SSE2__)
    __m128i const newline = _mm_set1_epi8('\n');
    __m128i const nul = _mm_setzero_si128();
    for (std::size_t i = 0; i < block_size; i += 16) {
        __m128i const bytes = _mm_loadu_si128(reinterpret_cast<__m128i const*>(block + i));
        __m128i const ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, newline), _mm_cmpeq_epi8(bytes, nul));
        line_ends |= std::uint64_t { static_cast<std::uint32_t>(_mm_movemask_epi8(ends)) } << i;
    }
#else
    for (std::size_t i = 0; i < block_size; ++i)
        line_ends |= std::uint64_t { block[i] == '\n' || block[i] == '\0' } << i;
#endif
    return line_ends;
}

// The line ends of the block at start; the last block of the input may be short.
std::uint64_t line_ends_of_block(std::string_view bytes, std::size_t start)
{
    std::size_t const size = bytes.size() - start;
    if (size >= block_size)
        return line_ends_of_full_block(bytes.data() + start);
    char padded[block_size] {};
    std::memcpy(padded, bytes.data() + start, size);
    // The padding is no NUL of the input.
    return line_ends_of_full_block(padded) & ((std::uint64_t { 1 } << size) - 1);
}

std::string_view without_carriage_return(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// A group code as writers lay it out (right-aligned digits); -1 for any other form, which the
// general number parser reads. The largest group code has four digits.
inline int plain_group_code(std::string_view text)
{
    // Most writers right-align codes in three columns: "  0", " 10", "330".
    if (text.size() == 3) {
        unsigned const hundreds = static_cast<unsigned char>(text[0]) - '0';
        unsigned const tens = static_cast<unsigned char>(text[1]) - '0';
        unsigned const units = static_cast<unsigned char>(text[2]) - '0';
        if (units < 10 && tens < 10 && hundreds < 10)
            return static_cast<int>(hundreds * 100 + tens * 10 + units);
        if (units < 10 && tens < 10 && text[0] == ' ')
            return static_cast<int>(tens * 10 + units);
        if (units < 10 && text[1] == ' ' && text[0] == ' ')
            return static_cast<int>(units);
    }
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size() || text.size() - i > 4)
        return -1;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}

AsciiTagReader::AsciiTagReader(std::string_view bytes, std::string_view file)
    : m_bytes(bytes)
    , m_file(file)
{
    if (m_bytes.starts_with(utf8_byte_order_mark))
        m_position = utf8_byte_order_mark.size();
    if (!m_bytes.empty())
        m_block_line_ends = line_ends_of_block(m_bytes, 0);
}

base::Error AsciiTagReader::error(std::uint64_t line, std::string_view message) const
{
    return read_error(m_file, PositionKind::Line, line, message);
}

inline std::size_t AsciiTagReader::take_first_line_end_left()
{
    std::size_t const line_end = m_block_start + static_cast<std::size_t>(std::countr_zero(m_block_line_ends));
    m_block_line_ends &= m_block_line_ends - 1;
    return line_end;
}

std::size_t AsciiTagReader::take_distant_line_end(std::size_t max_length)
{
    // One byte more than allowed for the "\r" of a CR LF line end.
    std::size_t const limit = std::min(m_bytes.size(), m_position + max_length + 2);
    // Without a line end before the limit, the line runs to the end of the input when the limit is
    // there, and is too long otherwise.
    std::size_t const no_line_end_before_limit = limit == m_bytes.size() ? m_bytes.size() : no_line_end;
    while (m_block_line_ends == 0) {
        m_block_start += block_size;
        if (m_block_start >= limit)
            return no_line_end_before_limit;
        m_block_line_ends = line_ends_of_block(m_bytes, m_block_start);
    }
    if (m_block_start + static_cast<std::size_t>(std::countr_zero(m_block_line_ends)) >= limit)
        return no_line_end_before_limit;
    return take_first_line_end_left();
}

inline std::size_t AsciiTagReader::take_line_end(std::size_t max_length)
{
    // Lines are taken in order, so the lowest line end left is the next one. One in the current
    // block lies within every limit, which is longer than a block.
    static_assert(block_size <= max_group_code_length);
    if (m_block_line_ends != 0) [[likely]]
        return take_first_line_end_left();
    return take_distant_line_end(max_length);
}

inline std::string_view AsciiTagReader::take_line(std::size_t max_length)
{
    ++m_line;
    std::size_t const line_end = take_line_end(max_length);
    if (line_end == no_line_end)
        return {};
    if (line_end < m_bytes.size() && m_bytes[line_end] == '\0') {
        m_nul_line = m_line;
        return {};
    }
    std::string_view const text = without_carriage_return(m_bytes.substr(m_position, line_end - m_position));
    if (text.size() > max_length)
        return {};
    m_position = line_end < m_bytes.size() ? line_end + 1 : line_end;
    return text;
}

base::Error AsciiTagReader::too_long(std::string_view what, std::size_t max_length) const
{
    return error(m_line, std::string(what) + " is longer than " + std::to_string(max_length) + " bytes");
}

inline bool AsciiTagReader::take_tag_in_block(Tag& tag)
{
    std::uint64_t after_code_line = m_block_line_ends & (m_block_line_ends - 1);
    if (after_code_line == 0) {
        // Fewer than two line ends are left in the block: the next block starts at the next line,
        // where its tag starts, unless the input ends within it.
        if (m_bytes.size() - m_position < block_size)
            return false;
        m_block_start = m_position;
        m_block_line_ends = line_ends_of_full_block(m_bytes.data() + m_position);
        after_code_line = m_block_line_ends & (m_block_line_ends - 1);
        if (after_code_line == 0)
            return false;
    }
    char const* const block = m_bytes.data() + m_block_start;
    std::size_t const start = m_position - m_block_start;
    auto const code_line_end = static_cast<std::size_t>(std::countr_zero(m_block_line_ends));
    auto const value_line_end = static_cast<std::size_t>(std::countr_zero(after_code_line));
    int const code = plain_group_code(without_carriage_return({ block + start, code_line_end - start }));
    if (code < min_group_code || code > max_group_code || code == comment_group_code)
        return false;
    if (block[code_line_end] != '\n' || block[value_line_end] != '\n')
        return false;
    // Both lines are shorter than a block, and so within every length limit.
    static_assert(block_size <= max_group_code_length && block_size <= max_value_length);
    tag.code = code;
    tag.text = without_carriage_return({ block + code_line_end + 1, value_line_end - code_line_end - 1 });
    tag.position = m_line + 1;
    m_line += 2;
    m_position = m_block_start + value_line_end + 1;
    m_block_line_ends = after_code_line & (after_code_line - 1);
    return true;
}

inline base::ErrorOr<bool> AsciiTagReader::read_tag(Tag& tag)
{
    if (take_tag_in_block(tag)) [[likely]]
        return true;
    return read_tag_across_blocks(tag);
}

base::ErrorOr<bool> AsciiTagReader::read_tag_across_blocks(Tag& tag)
{
    while (m_position < m_bytes.size()) {
        std::string_view const code_text = take_line(max_group_code_length);
        if (!code_text.data())
            return m_nul_line != 0 ? nul_byte() : too_long("the group code", max_group_code_length);
        std::int64_t code = plain_group_code(code_text);
        if (code < 0) {
            auto const parsed = base::parse_integer(code_text);
            if (!parsed)
                return error(m_line, "expected a group code, found \"" + std::string(code_text) + "\"");
            code = *parsed;
        }
        std::uint64_t const code_line = m_line;
        if (code < min_group_code || code > max_group_code)
            return error(code_line, "group code " + std::to_string(code) + " is outside 0 to " + std::to_string(max_group_code));
        if (m_position == m_bytes.size())
            return error(code_line, "the file ends after group code " + std::to_string(code) + ", without its value");
        int const group_code = static_cast<int>(code);
        std::size_t const max_length = max_line_bytes_for(group_code);
        std::string_view const value = take_line(max_length);
        if (!value.data())
            return m_nul_line != 0 ? nul_byte() : too_long("the value", max_length);
        if (group_code == comment_group_code)
            continue;
        tag.code = group_code;
        tag.text = value;
        tag.position = code_line;
        return true;
    }
    return false;
}

base::Error AsciiTagReader::nul_byte() const
{
    return error(m_nul_line, "the line holds a NUL byte, which no text of an ASCII drawing holds");
}

base::ErrorOr<bool> AsciiTagReader::next(Tag& tag)
{
    return read_tag(tag);
}

base::ErrorOr<bool> AsciiTagReader::next_record(std::vector<Tag>& tags, Tag& next_head)
{
    return read_record_tags([this](Tag& tag) { return read_tag(tag); }, tags, next_head);
}

}
