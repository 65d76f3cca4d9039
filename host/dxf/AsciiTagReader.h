// Splits ASCII DXF into tags without copying: each value is a view of the input.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/dxf/Tag.h"
#include "host/dxf/ValueLimits.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dxf {

class AsciiTagReader {
public:
    // Value lines longer than this are malformed, except those of the long text groups: room for
    // the longest value written with escapes (see ValueLimits.h), whose characters the loader counts.
    static constexpr std::size_t max_value_length = max_line_bytes_for(0);

    // bytes must outlive the reader; file names the input in messages.
    AsciiTagReader(std::string_view bytes, std::string_view file);

    // The next tag, skipping comments; false at the end of the input.
    base::ErrorOr<bool> next(Tag& tag);
    // A record's tags after its head, as read_record_tags reads them.
    base::ErrorOr<bool> next_record(std::vector<Tag>& tags, Tag& next_head);
    std::size_t bytes_read() const { return m_position; }

private:
    // next, inlined into next_record's loop.
    [[gnu::always_inline]] base::ErrorOr<bool> read_tag(Tag& tag);
    // Takes a tag whose two lines end in the current block, with a group code as writers lay it
    // out: most tags of a file, read without the general path's checks. False, with nothing
    // taken, for any other tag, which read_tag_across_blocks reads.
    bool take_tag_in_block(Tag& tag);
    // Every other tag, comments and malformed input included.
    [[gnu::noinline]] base::ErrorOr<bool> read_tag_across_blocks(Tag& tag);
    // The next line without its line end; a null view when it is longer than max_length or holds
    // a NUL byte (m_nul_line then says where).
    // Only called with input left, so a taken line always points into it.
    std::string_view take_line(std::size_t max_length);
    // The offset of the next line end, which it takes: the caller must then take its line. The end
    // of the input when the last line has none; npos when the line is longer than max_length.
    std::size_t take_line_end(std::size_t max_length);
    // Takes the lowest line end left in the current block, which must have one.
    std::size_t take_first_line_end_left();
    // take_line_end for a line end beyond the current block.
    [[gnu::noinline]] std::size_t take_distant_line_end(std::size_t max_length);
    base::Error too_long(std::string_view what, std::size_t max_length) const;
    base::Error nul_byte() const;
    base::Error error(std::uint64_t line, std::string_view message) const;

    std::string_view m_bytes;
    // What ends the file's lines: a line feed, after a carriage return or not, or a carriage return alone.
    char m_line_end { '\n' };
    std::size_t m_position { 0 };
    // The line ends not yet taken in the block of bytes from m_block_start, a bit for each byte:
    // a file's lines are a few bytes long, and one comparison of a whole block finds several.
    // Blocks follow each other, or a new one starts at the next line when the last has too few
    // line ends left for a tag.
    std::size_t m_block_start { 0 };
    std::uint64_t m_block_line_ends { 0 };
    std::string_view m_file;
    std::uint64_t m_line { 0 };
    // The line where a NUL byte was met, which ends the reading; 0 before.
    std::uint64_t m_nul_line { 0 };
};

}
