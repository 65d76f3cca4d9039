// Splits binary DXF into tags: group codes of one byte (R12) or two bytes (later releases), typed values.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/dxf/Tag.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace dxf {

class BinaryTagReader {
public:
    // The 22 bytes that open every binary DXF file.
    static constexpr std::string_view sentinel { "AutoCAD Binary DXF\r\n\x1a\0", 22 };

    static bool is_binary(std::string_view bytes) { return bytes.starts_with(sentinel); }

    // bytes, which start with the sentinel, must outlive the reader; file names the input in messages.
    BinaryTagReader(std::string_view bytes, std::string_view file);

    // The next tag, skipping comments; false at the end of the input.
    base::ErrorOr<bool> next(Tag& tag);
    // A record's tags after its head, as read_record_tags reads them.
    base::ErrorOr<bool> next_record(std::vector<Tag>& tags, Tag& next_head);
    std::size_t bytes_read() const { return m_offset; }

private:
    base::ErrorOr<int> group_code();
    base::ErrorOr<std::string_view> take(std::size_t size, std::string_view what);
    base::Error error(std::string_view message) const;

    std::string_view m_bytes;
    std::string_view m_file;
    std::size_t m_offset;
    std::size_t m_tag_offset { 0 };
    bool m_two_byte_codes;
    // The hexadecimal forms of binary chunks, kept while the reader lives since callers collect
    // a whole record's tags before they look at them.
    std::deque<std::string> m_hex;
};

}
