// Tag splitting of ASCII and binary DXF, and the messages for input that is not DXF.
#include "host/dxf/TagReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace dxf;

namespace {

// A tag with its own copy of the text, so that it can be kept while the reader moves on. For ASCII
// input position is the line of the group code, counted from 1; for binary input it is a byte
// offset.
struct ReadTag {
    int code;
    std::string text;
    std::uint64_t position;
    bool operator==(ReadTag const&) const = default;
};

// GoogleTest prints mismatched tags with this. It is found through the namespace of ReadTag, so
// the two must stay in the same one.
std::ostream& operator<<(std::ostream& out, ReadTag const& tag)
{
    return out << tag.code << " \"" << tag.text << "\" @" << tag.position;
}

// Collects tags until next() gives false at the end of input. TRY returns the first error at once,
// and the tags read before it are dropped, so a caller sees either the complete list or the
// message.
base::ErrorOr<std::vector<ReadTag>> read_all(std::string_view bytes)
{
    TagReader reader(bytes, "plan.dxf");
    std::vector<ReadTag> tags;
    Tag tag;
    while (TRY(reader.next(tag)))
        tags.push_back({ tag.code, std::string(tag.text), tag.position });
    return tags;
}

}

TEST(TagReader, SplitsAsciiLinesOfEitherEndingAndSkipsComments)
{
    auto tags = read_all("\xEF\xBB\xBF  0\r\nSECTION\r\n999\r\na comment\n  2\nHEADER\n 10\n  1.5 \n1\n\n  0\nEOF");
    ASSERT_FALSE(tags.is_error()) << tags.error().message();
    std::vector<ReadTag> const expected { { 0, "SECTION", 1 }, { 2, "HEADER", 5 }, { 10, "  1.5 ", 7 }, { 1, "", 9 }, { 0, "EOF", 11 } };
    EXPECT_EQ(tags.value(), expected);
}

TEST(TagReader, SplitsLinesOfEveryLengthAndGroupCodesOfEveryLayout)
{
    // Lengths that put line ends on every byte of the 64-byte blocks the reader scans, and across them.
    for (std::size_t length = 0; length <= 140; ++length) {
        for (std::string_view line_end : { "\n", "\r\n" }) {
            std::string const value(length, 'x');
            auto tags = read_all("  1" + std::string(line_end) + value + std::string(line_end) + "0" + std::string(line_end) + "EOF");
            ASSERT_FALSE(tags.is_error()) << length << ": " << tags.error().message();
            std::vector<ReadTag> const expected { { 1, value, 1 }, { 0, "EOF", 3 } };
            EXPECT_EQ(tags.value(), expected) << length;
        }
    }
    // The longest value allowed, before either line end and as the last line without one; a byte more is too long.
    for (std::string_view line_end : { "\n", "\r\n", "" }) {
        // The limit counts the value without its line end, so the same length must pass before LF,
        // before CR LF and at the end of the input.
        std::string const longest(AsciiTagReader::max_value_length, 'v');
        auto tags = read_all("0\n" + longest + std::string(line_end));
        ASSERT_FALSE(tags.is_error()) << tags.error().message();
        EXPECT_EQ(tags.value().at(0).text, longest);
        auto longer = read_all("0\n" + longest + "v" + std::string(line_end));
        ASSERT_TRUE(longer.is_error());
        EXPECT_EQ(longer.error().message(), "plan.dxf, line 2: the value is longer than 917504 bytes");
    }
    // Leading zeros do not make a code octal: 0010 is group 10. Where the layout ends in CR LF the
    // value still ends in LF alone, so one tag may mix both line ends.
    for (std::string_view layout : { "10\n", "  10\n", " 10\r\n", "0010\n", "10 \n", "\t10\r\n", "  10\t\n" }) {
        auto tags = read_all(std::string(layout) + "2.5\n");
        ASSERT_FALSE(tags.is_error()) << layout << ": " << tags.error().message();
        ASSERT_EQ(tags.value().size(), 1u) << layout;
        EXPECT_EQ(tags.value()[0], (ReadTag { 10, "2.5", 1 })) << layout;
    }
}

TEST(TagReader, SplitsLongRunsOfTagsOfMixedLayoutsAsWritten)
{
    // Tags of every layout and length in one stream, so that line ends fall anywhere in the
    // blocks the reader scans, and tags start and end across them.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> code(0, 1071);
    std::uniform_int_distribution<int> length(0, 150);
    std::uniform_int_distribution<int> layout(0, 5);
    std::string bytes;
    std::vector<ReadTag> expected;
    std::uint64_t line = 1;
    for (int i = 0; i < 5000; ++i) {
        // About one tag in six is forced to be a comment. The plain draw can also give 999, which
        // is why the code itself is tested before a tag is expected.
        int const group_code = layout(random) == 0 ? 999 : code(random);
        std::string const digits = std::to_string(group_code);
        std::string const line_end = layout(random) < 3 ? "\n" : "\r\n";
        switch (layout(random)) {
        case 0:
            bytes += digits;
            break;
        case 1:
            bytes += " \t" + digits + " ";
            break;
        default:
            // Pads to three columns, so 7 becomes "  7". The size is compared first because it is
            // unsigned: for the four digits of 1071, 3 - 4 would wrap to a huge count.
            bytes += std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
        }
        // The letter changes from tag to tag, so a value cut at the wrong place or joined to its
        // neighbour shows up in the comparison.
        std::string const value(static_cast<std::size_t>(length(random)), static_cast<char>('a' + i % 26));
        bytes += line_end + value + line_end;
        if (group_code != 999)
            expected.push_back({ group_code, value, line });
        // Comments advance the line as well, since positions count lines of the input and not tags
        // returned.
        line += 2;
    }
    auto tags = read_all(bytes);
    ASSERT_FALSE(tags.is_error()) << tags.error().message();
    EXPECT_EQ(tags.value(), expected);
}

TEST(TagReader, ParsesNumbersInTheCLocaleAndNamesTheLineOfABadOne)
{
    // Values are parsed on request: next() succeeds on "1,5" and the error comes from real(),
    // after which reading goes on. A leading space and a plus sign are accepted.
    TagReader reader(" 10\n 1e+20\n 70\n+7\n 40\n1,5\n 70\n2.5\n", "plan.dxf");
    Tag tag;
    ASSERT_TRUE(reader.next(tag).value());
    EXPECT_EQ(reader.real(tag).value(), 1e20);
    ASSERT_TRUE(reader.next(tag).value());
    EXPECT_EQ(reader.integer(tag).value(), 7);
    ASSERT_TRUE(reader.next(tag).value());
    EXPECT_EQ(reader.real(tag).error().message(), "plan.dxf, line 5: the value of group code 40 is not a number: \"1,5\"");
    ASSERT_TRUE(reader.next(tag).value());
    EXPECT_EQ(reader.integer(tag).error().message(), "plan.dxf, line 7: the value of group code 70 is not an integer: \"2.5\"");
}

TEST(TagReader, ReportsMalformedAsciiWithFileAndLine)
{
    struct Case {
        std::string bytes;
        char const* message;
    };
    Case const cases[] {
        { "0\nSECTION\n2", "plan.dxf, line 3: the file ends after group code 2, without its value" },
        { "0\nSECTION\nABC\nx\n", "plan.dxf, line 3: expected a group code, found \"ABC\"" },
        { "0\nSECTION\n1072\nx\n", "plan.dxf, line 3: group code 1072 is outside 0 to 1071" },
        { "0\nSECTION\n-1\nx\n", "plan.dxf, line 3: group code -1 is outside 0 to 1071" },
        { "0\n" + std::string(AsciiTagReader::max_value_length + 1, 'A') + "\n", "plan.dxf, line 2: the value is longer than 917504 bytes" },
        { std::string(100, '7') + "\n", "plan.dxf, line 1: the group code is longer than 64 bytes" },
        // A NUL byte ends the input at its line, in a value, in a group code or on the last line.
        { std::string("0\nSECTION\n9\n$AC\0VER\n9\n$X\n", 25), "plan.dxf, line 4: the line holds a NUL byte, which no text of an ASCII drawing holds" },
        { std::string("0\nSECTION\n\0\nx\n", 14), "plan.dxf, line 3: the line holds a NUL byte, which no text of an ASCII drawing holds" },
        { std::string("\0", 1), "plan.dxf, line 1: the line holds a NUL byte, which no text of an ASCII drawing holds" },
        { std::string("0\nEOF\n\0", 7), "plan.dxf, line 3: the line holds a NUL byte, which no text of an ASCII drawing holds" },
        { std::string("0\nSECTION\n2\nHEADER\n9\n$X\0Y\n", 26) + std::string(200, '\n'), "plan.dxf, line 6: the line holds a NUL byte, which no text of an ASCII drawing holds" },
    };
    for (auto const& c : cases) {
        auto tags = read_all(c.bytes);
        ASSERT_TRUE(tags.is_error()) << c.message;
        EXPECT_EQ(tags.error().message(), c.message);
    }
    // Long is not malformed: 70000 bytes is well under the 917504 limit and must come back whole.
    auto long_text = read_all("1\n" + std::string(70000, 'A') + "\n");
    ASSERT_FALSE(long_text.is_error());
    EXPECT_EQ(long_text.value()[0].text.size(), 70000u);
}

TEST(TagReader, ReadsTwoByteBinaryTagsWithTypedValues)
{
    std::string bytes(BinaryTagReader::sentinel);
    // Appends the number as it lies in memory. Binary DXF is little-endian, so these helpers
    // produce valid input on a little-endian host.
    auto code = [&](std::uint16_t value) { bytes.append(reinterpret_cast<char const*>(&value), 2); };
    auto raw = [&](auto value) { bytes.append(reinterpret_cast<char const*>(&value), sizeof value); };
    code(0);
    // Eight bytes for seven letters: the literal's closing NUL goes along, as it ends a string
    // value in binary DXF.
    bytes.append("SECTION", 8);
    code(10);
    raw(2.5);
    code(70);
    raw(std::int16_t { -3 });
    code(90);
    raw(std::int32_t { 100000 });
    code(290);
    raw(std::uint8_t { 1 });
    code(310);
    // A binary chunk starts with its length in one byte, here 2, followed by that many bytes. The
    // reader hands it out as hexadecimal text, so 0F A0 becomes "0FA0".
    raw(std::uint8_t { 2 });
    bytes.append("\x0F\xA0", 2);
    code(1071);
    raw(std::int32_t { -7 });
    TagReader reader(bytes, "plan.dxf");
    ASSERT_TRUE(reader.is_binary());
    Tag tag;
    ASSERT_TRUE(reader.next(tag).value());
    EXPECT_EQ(tag.text, "SECTION");
    // The sentinel takes the first 22 bytes, so the first group code starts at offset 22.
    EXPECT_EQ(tag.position, 22u);
    std::vector<double> numbers;
    std::vector<std::string> texts;
    while (reader.next(tag).value()) {
        texts.emplace_back(tag.text);
        // The chunk is no number, so a 0 stands in for it and keeps both lists in step. The other
        // values, of one, two, four and eight bytes, are read through real().
        numbers.push_back(tag.code == 310 ? 0 : reader.real(tag).value());
    }
    EXPECT_EQ(numbers, (std::vector<double> { 2.5, -3, 100000, 1, 0, -7 }));
    EXPECT_EQ(texts[4], "0FA0");
}

TEST(TagReader, ReadsOneByteBinaryCodesWithTheExtendedMarker)
{
    std::string bytes(BinaryTagReader::sentinel);
    // The code 0 is a single byte with the S straight after it, where the two-byte form has a
    // second zero byte.
    bytes.append("\0SECTION\0", 9);
    // The bytes E8 03 are 0x03E8, which is 1000. The literal is split because A, C and D are
    // hexadecimal digits and would otherwise be taken into the \x03 escape.
    bytes.append("\xFF\xE8\x03" "ACAD\0", 8); // 255, then 1000 as two bytes
    TagReader reader(bytes, "plan.dxf");
    Tag tag;
    ASSERT_TRUE(reader.next(tag).value());
    ASSERT_TRUE(reader.next(tag).value());
    EXPECT_EQ(tag.code, 1000);
    EXPECT_EQ(tag.text, "ACAD");
    EXPECT_FALSE(reader.next(tag).value());
}

TEST(TagReader, ReportsTruncatedBinaryWithItsByteOffset)
{
    // The sentinel's 22 bytes and the 10 here make 32, so the tail's tag starts at byte 32. The
    // messages name that start, not the place where the bytes run out.
    std::string const head = std::string(BinaryTagReader::sentinel) + std::string("\0\0SECTION\0", 10);
    struct Case {
        std::string tail;
        char const* message;
    };
    // In order: two of a real's eight bytes; a string without its closing NUL; group 310 (0x0136)
    // promising five bytes and holding one; half a group code; and FF FF, which in the two-byte
    // form is the number 65535 and no extended marker.
    Case const cases[] {
        { std::string("\x0A\0\0\0", 4), "plan.dxf, byte 32: the file ends inside a real value" },
        { std::string("\x02\0HEAD", 6), "plan.dxf, byte 32: the file ends inside the value of group code 2" },
        { std::string("\x36\x01\x05\0", 4), "plan.dxf, byte 32: the file ends inside a binary chunk" },
        { std::string("\x08", 1), "plan.dxf, byte 32: the file ends inside a group code" },
        { std::string("\xFF\xFF", 2), "plan.dxf, byte 32: group code 65535 is outside 0 to 1071" },
    };
    for (auto const& c : cases) {
        auto tags = read_all(head + c.tail);
        ASSERT_TRUE(tags.is_error()) << c.message;
        EXPECT_EQ(tags.error().message(), c.message);
    }
}
