// Writes DXF group-code/value pairs in the ASCII form into one large buffer flushed in big chunks.
#pragma once

#include "host/base/CodePage.h"
#include "host/base/ErrorOr.h"
#include "host/base/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace dxf {

// Receives the bytes of a file in order, in chunks of about TagWriter::chunk_size. The bytes stay
// as they are until the sink's next call returns, so that it may write them while the next chunk
// is made; the last call is an empty one, after which they are gone.
using ByteSink = std::function<base::ErrorOr<void>(std::string_view bytes)>;

// The tag functions never fail on their own: the first failure (of the sink, or a value DXF
// cannot hold) is kept, later tags are dropped, and finish() reports it. Lines end in CR LF,
// group codes are right-aligned in three columns, as the release's own files are.
class TagWriter {
public:
    static constexpr std::size_t chunk_size = std::size_t { 4 } << 20;

    // Text values are encoded with code_page, which must outlive the writer.
    TagWriter(ByteSink sink, base::CodePage& code_page);
    TagWriter(TagWriter const&) = delete;
    TagWriter& operator=(TagWriter const&) = delete;
    // Ends with the sink's empty call, unless finish() made it.
    ~TagWriter();

    // A UTF-8 string. Characters the code page lacks become "\U+XXXX"; control characters,
    // which would break the line structure, are written in caret form ("^J" for a line feed).
    void text(int code, std::string_view utf8);
    void integer(int code, std::int64_t value);
    // The shortest form that reads back as the same double, always with a decimal point.
    void real(int code, double value);
    // At most significant_digits digits: for values converted on the way out (radians to degrees),
    // so that a value read from a file goes back as it was written.
    void real(int code, double value, int significant_digits);
    // Upper-case hexadecimal without leading zeros, as DXF handles are written.
    void handle(int code, std::uint64_t value);
    // code, code + 10 and code + 20 for x, y and z.
    void point(int code, base::Point3 const& point);
    void point(int code, base::Point2 const& point);
    void point(int code, base::Vector3 const& vector);

    // Flushes what is buffered; the first failure of the whole write, if any.
    base::ErrorOr<void> finish();

    // Lines written so far, for messages that point into the file.
    std::size_t line() const { return m_tags * 2; }

private:
    // Room for the longest number a value line holds.
    static constexpr std::size_t max_number = 32;
    // Longer texts are copied in pieces, so that any length fits the buffer.
    static constexpr std::size_t max_inline_text = 4096;

    bool check_finite(int code, double value);
    // False, with the failure kept, for a text longer than a drawing's value may be.
    [[gnu::noinline]] bool check_length(int code, std::string_view utf8);
    // Writes the group-code line with room for value_size bytes and a line end after it;
    // returns where the value goes.
    char* start_tag(int code, std::size_t value_size);
    // Ends the value line at value_end.
    void end_tag(char* value_end);
    void append(std::string_view bytes);
    void append_escaped(std::string_view bytes);
    char* room(std::size_t size);
    void flush();
    // The sink's last, empty call.
    base::ErrorOr<void> release_sink();
    void fail(base::Error error);
    char* buffer() const { return m_buffers[m_current].get(); }

    ByteSink m_sink;
    base::CodePage& m_code_page;
    // One is filled while the sink may still be writing the other.
    std::array<std::unique_ptr<char[]>, 2> m_buffers;
    std::size_t m_current { 0 };
    bool m_sink_released { false };
    std::size_t m_used { 0 };
    std::size_t m_tags { 0 };
    std::optional<base::Error> m_error;
};

}
