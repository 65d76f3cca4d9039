// Tags of a DXF file, ASCII or binary, with their values parsed on request.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/NumberParsing.h"
#include "host/dxf/AsciiTagReader.h"
#include "host/dxf/BinaryTagReader.h"
#include "host/dxf/ReadError.h"
#include "host/dxf/Tag.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dxf {

class TagReader {
public:
    // Binary when bytes start with the binary sentinel. bytes must outlive the reader;
    // file names the input in messages.
    TagReader(std::string_view bytes, std::string file);
    // The inner reader holds a view of the file name.
    TagReader(TagReader const&) = delete;
    TagReader& operator=(TagReader const&) = delete;

    bool is_binary() const { return m_reader.index() == 1; }
    std::string const& file() const { return m_file; }

    // The next tag, skipping comments; false at the end of the input.
    base::ErrorOr<bool> next(Tag& tag)
    {
        if (auto* ascii = std::get_if<AsciiTagReader>(&m_reader))
            return ascii->next(tag);
        return std::get<BinaryTagReader>(m_reader).next(tag);
    }

    // Appends the tags after a record's head to tags, up to the next group 0, which goes to
    // next_head; false when the input ends first.
    base::ErrorOr<bool> next_record(std::vector<Tag>& tags, Tag& next_head)
    {
        if (auto* ascii = std::get_if<AsciiTagReader>(&m_reader))
            return ascii->next_record(tags, next_head);
        return std::get<BinaryTagReader>(m_reader).next_record(tags, next_head);
    }

    // How far into the input the reader has come, in bytes.
    std::size_t bytes_read() const
    {
        return std::visit([](auto const& reader) { return reader.bytes_read(); }, m_reader);
    }

    // The value of a number tag; an error naming the tag's place when the text is no number.
    base::ErrorOr<double> real(Tag const& tag) const
    {
        // Inline for the common case, a decimal of an ASCII file: reals are most of a drawing's tags.
        if (!is_binary()) {
            if (auto const value = base::parse_real(tag.text))
                return *value;
        }
        return real_of_other(tag);
    }
    base::ErrorOr<std::int64_t> integer(Tag const& tag) const;

    base::Error error_at(Tag const& tag, std::string_view message) const;

private:
    // real for a binary tag, or an error for an ASCII one that holds no number.
    base::ErrorOr<double> real_of_other(Tag const& tag) const;

    std::string m_file;
    std::variant<AsciiTagReader, BinaryTagReader> m_reader;
};

}
