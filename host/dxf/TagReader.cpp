// Value parsing of tags: ASCII text through from_chars, binary values as the binary reader typed them.
#include "host/dxf/TagReader.h"

#include "host/base/NumberParsing.h"
#include "host/dxf/GroupCode.h"

namespace dxf {

namespace {

// Chooses the ASCII or binary reader from the input's first bytes and turns tag values into
// numbers, with errors that name the place. ASCII values are parsed from text on request; binary
// ones are already typed, so the group code's value type decides which union member may be read.
std::variant<AsciiTagReader, BinaryTagReader> reader_for(std::string_view bytes, std::string_view file)
{
    if (BinaryTagReader::is_binary(bytes))
        return BinaryTagReader(bytes, file);
    return AsciiTagReader(bytes, file);
}

}

// The reader is given m_file, not the moved-from parameter, so m_file must stay declared before
// m_reader.
TagReader::TagReader(std::string_view bytes, std::string file)
    : m_file(std::move(file))
    , m_reader(reader_for(bytes, m_file))
{
}

base::Error TagReader::error_at(Tag const& tag, std::string_view message) const
{
    return read_error(m_file, is_binary() ? PositionKind::ByteOffset : PositionKind::Line, tag.position, message);
}

base::ErrorOr<double> TagReader::real_of_other(Tag const& tag) const
{
    // An ASCII tag gets here only after real failed to parse its text.
    if (!is_binary())
        return error_at(tag, "the value of group code " + std::to_string(tag.code) + " is not a number: \"" + std::string(tag.text) + "\"");
    if (value_type(tag.code) == ValueType::Real)
        return tag.real;
    if (is_number(value_type(tag.code)))
        return static_cast<double>(tag.integer);
    return error_at(tag, "group code " + std::to_string(tag.code) + " holds no number");
}

base::ErrorOr<std::int64_t> TagReader::integer(Tag const& tag) const
{
    if (is_binary()) {
        // Reals are refused, not truncated, because their value lies in the union's other member.
        if (is_number(value_type(tag.code)) && value_type(tag.code) != ValueType::Real)
            return tag.integer;
        return error_at(tag, "group code " + std::to_string(tag.code) + " holds no integer");
    }
    if (auto value = base::parse_integer(tag.text))
        return *value;
    return error_at(tag, "the value of group code " + std::to_string(tag.code) + " is not an integer: \"" + std::string(tag.text) + "\"");
}

}
