// Binary DXF values are little-endian; strings end with a zero byte; chunks carry a one-byte length.
#include "host/dxf/BinaryTagReader.h"

#include "host/dxf/GroupCode.h"
#include "host/dxf/ReadError.h"
#include "host/dxf/RecordTags.h"
#include "host/dxf/ValueLimits.h"

#include <bit>
#include <cstring>
#include <string>

namespace dxf {

namespace {

// Walks binary DXF from just behind the sentinel and turns its bytes into tags. Each tag starts
// with a group code, whose width is settled once at construction; the code's value type then
// decides how many bytes follow and which field of the tag they fill. Fixed-size reads go through
// take, which checks the bytes left before it advances the offset, while zero-terminated text is
// scanned in next itself.
static_assert(std::endian::native == std::endian::little, "binary DXF values are read in place as little-endian");

// Releases before R13 write one-byte group codes, with 255 announcing a two-byte code.
constexpr unsigned char extended_code_marker = 255;

// Copies because values lie at any offset, aligned or not. The view must hold at least sizeof(T)
// bytes, which callers ensure by passing what take returned.
template<typename T>
T load(std::string_view bytes)
{
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

}

BinaryTagReader::BinaryTagReader(std::string_view bytes, std::string_view file)
    : m_bytes(bytes)
    , m_file(file)
    , m_offset(sentinel.size())
{
    // The file opens with "0 SECTION": with two-byte codes the byte after the first zero is zero too,
    // with one-byte codes it is the "S".
    m_two_byte_codes = bytes.size() > sentinel.size() + 1 && bytes[sentinel.size() + 1] == '\0';
}

base::Error BinaryTagReader::error(std::string_view message) const
{
    return read_error(m_file, PositionKind::ByteOffset, m_tag_offset, message);
}

base::ErrorOr<std::string_view> BinaryTagReader::take(std::size_t size, std::string_view what)
{
    // The offset never passes the end, so the subtraction cannot wrap, whereas adding size to the
    // offset could.
    if (m_bytes.size() - m_offset < size)
        return error("the file ends inside " + std::string(what));
    std::string_view const taken = m_bytes.substr(m_offset, size);
    m_offset += size;
    return taken;
}

base::ErrorOr<int> BinaryTagReader::group_code()
{
    if (m_two_byte_codes)
        return static_cast<int>(load<std::uint16_t>(TRY(take(2, "a group code"))));
    auto const first = static_cast<unsigned char>(TRY(take(1, "a group code"))[0]);
    if (first != extended_code_marker)
        return first;
    // The marker is not part of the code: bytes FF 2F 04 give 0x042F, 1071.
    return static_cast<int>(load<std::uint16_t>(TRY(take(2, "a group code"))));
}

base::ErrorOr<bool> BinaryTagReader::next(Tag& tag)
{
    while (m_offset < m_bytes.size()) {
        // Set before the code is read, so that errors anywhere in the tag name its start.
        m_tag_offset = m_offset;
        int const code = TRY(group_code());
        // Codes are loaded unsigned, so only the upper bound needs a check.
        if (code > max_group_code)
            return error("group code " + std::to_string(code) + " is outside 0 to " + std::to_string(max_group_code));
        tag = Tag {};
        tag.code = code;
        tag.position = m_tag_offset;
        switch (value_type(code)) {
        case ValueType::Text: {
            std::size_t const limit = max_line_bytes_for(code);
            // The extra byte is for the terminator, so a value of exactly limit bytes passes. With
            // no zero found, a full window means the value is too long and a shorter one that the
            // input ended.
            std::string_view const rest = m_bytes.substr(m_offset, limit + 1);
            std::size_t const end = rest.find('\0');
            if (end == std::string_view::npos) {
                if (rest.size() > limit)
                    return error("the value of group code " + std::to_string(code) + " is longer than " + std::to_string(limit) + " bytes");
                return error("the file ends inside the value of group code " + std::to_string(code));
            }
            tag.text = rest.substr(0, end);
            m_offset += end + 1;
            break;
        }
        case ValueType::Real:
            tag.real = load<double>(TRY(take(8, "a real value")));
            break;
        case ValueType::Int16:
            tag.integer = load<std::int16_t>(TRY(take(2, "a 16-bit value")));
            break;
        case ValueType::Int32:
            tag.integer = load<std::int32_t>(TRY(take(4, "a 32-bit value")));
            break;
        case ValueType::Int64:
            tag.integer = load<std::int64_t>(TRY(take(8, "a 64-bit value")));
            break;
        case ValueType::Bool:
            tag.integer = static_cast<unsigned char>(TRY(take(1, "a boolean value"))[0]);
            break;
        case ValueType::Binary: {
            auto const length = static_cast<unsigned char>(TRY(take(1, "a binary chunk"))[0]);
            std::string_view const chunk = TRY(take(length, "a binary chunk"));
            // A deque leaves its elements in place when it grows at the back, so the views that
            // earlier tags hold stay valid.
            std::string& hex = m_hex.emplace_back();
            hex.reserve(chunk.size() * 2);
            for (char byte : chunk) {
                // The mask drops the sign bits the shift brings in where char is signed: A7 is
                // -89, shifted -6, masked 10, so "A".
                hex += "0123456789ABCDEF"[(byte >> 4) & 0xF];
                hex += "0123456789ABCDEF"[byte & 0xF];
            }
            tag.text = hex;
            break;
        }
        }
        // A comment's value is decoded like any other, since that is what moves the offset to the
        // next tag.
        if (code != comment_group_code)
            return true;
    }
    return false;
}

base::ErrorOr<bool> BinaryTagReader::next_record(std::vector<Tag>& tags, Tag& next_head)
{
    return read_record_tags([this](Tag& tag) { return next(tag); }, tags, next_head);
}

}
