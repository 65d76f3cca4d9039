// Code pages: every supported page decodes to UTF-8, undecodable bytes survive a round trip,
// and characters a page lacks are written as the escapes drawings use.
#include "host/base/CodePage.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace base;

namespace {

// Decodes bytes of many code pages to UTF-8 and encodes the result back, expecting the same bytes.
// Bytes that a page cannot decode become code points counted from kept_byte_first, and text_of
// builds the expected text for them. Further tests cover the \U+ escapes in both directions and
// the names that create accepts. An unknown name in this helper is recorded as a failure before
// the value is taken.
CodePage code_page(std::string_view name)
{
    auto page = CodePage::create(name);
    EXPECT_FALSE(page.is_error()) << name;
    return page.release_value();
}

// Plain parts as they are, and the given bytes as the code points that keep them undecoded.
struct Part {
    std::string_view text;
    bool kept { false };
};
// For example, { "\xFF", true }, { "x" } gives the code point kept_byte_first + 0xFF followed by a
// plain x.
std::string text_of(std::initializer_list<Part> parts)
{
    std::string text;
    for (Part const& part : parts) {
        if (!part.kept) {
            text.append(part.text);
            continue;
        }
        // Without the cast, a signed char would turn 0xFF into -1 and give a code point below
        // kept_byte_first.
        for (char byte : part.text)
            append_utf8(text, kept_byte_first + static_cast<unsigned char>(byte));
    }
    return text;
}

struct DecodeCase {
    char const* code_page;
    std::string bytes;
    std::string utf8;
    // What decode has to return: the number of bytes kept, not of runs. The five bad bytes of the
    // last UTF-8 case count as 5.
    std::size_t kept_bytes;
};

}

TEST(CodePage, DecodesEachPageAndEncodesBackToTheSameBytes)
{
    DecodeCase const cases[] {
        { "ANSI_936", "\xD6\xD0\xCE\xC4 A", "中文 A", 0 },
        { "ansi_936", "\x80", "€", 0 },
        // A user-defined pair that GBK rejects and GB18030 maps to private use.
        { "ANSI_936", "\xAA\xA1", "\xEE\x80\x80", 0 },
        { "ANSI_936", "\xFFx\x81", text_of({ { "\xFF", true }, { "x" }, { "\x81", true } }), 2 },
        { "ANSI_1252", "caf\xE9", "café", 0 },
        { "ANSI_1252", "\x81", text_of({ { "\x81", true } }), 1 },
        { "ANSI_932", "\x93\xFA\x96\x7B", "日本", 0 },
        { "ANSI_949", "\xC7\xD1\xB1\xDB", "한글", 0 },
        { "ANSI_950", "\xA4\xA4\xA4\xE5", "中文", 0 },
        // The DOS, ISO, Macintosh and older East Asian names of the releases.
        { "dos932", "\x93\xFA\x96\x7B", "日本", 0 },
        { "DOS936", "\xD6\xD0\xCE\xC4", "中文", 0 },
        { "dos949", "\xC7\xD1\xB1\xDB", "한글", 0 },
        { "dos950", "\xA4\xA4\xA4\xE5", "中文", 0 },
        { "dos437", "caf\x82", "café", 0 },
        { "dos850", "\x90t\xE9", "ÉtÚ", 0 },
        { "dos866", "\x84\xA0", "Да", 0 },
        { "iso8859-2", "\xF5", "ő", 0 },
        { "mac-roman", "\x8E", "é", 0 },
        { "big5", "\xA4\xA4", "中", 0 },
        { "gb2312", "\xB5\xD8", "地", 0 },
        { "ksc5601", "\xC7\xD1", "한", 0 },
        { "ascii", "caf\xE9", "café", 0 },
        { "UTF-8", "中文", "中文", 0 },
        { "UTF-8", "a\xC0\xAF\xED\xA0\x80", text_of({ { "a" }, { "\xC0\xAF\xED\xA0\x80", true } }), 5 },
    };
    for (auto const& c : cases) {
        CodePage page = code_page(c.code_page);
        std::string text;
        EXPECT_EQ(page.decode(c.bytes, text), c.kept_bytes) << c.code_page << " " << c.utf8;
        EXPECT_EQ(text, c.utf8) << c.code_page;
        // Encodes the decoded text, not the expected one, so this is a true round trip.
        EXPECT_EQ(page.encode(text), c.bytes) << c.code_page << " " << c.utf8;
    }
}

TEST(CodePage, WritesMissingCharactersAsUnicodeEscapesThatDecodeBack)
{
    CodePage page = code_page("ANSI_1252");
    // Escapes hold four hex digits, so U+1F600 is written as its surrogate pair: 0xF600 above
    // 0x10000 splits into D83D and DE00.
    EXPECT_EQ(page.encode("é中😀"), "\xE9\\U+4E2D\\U+D83D\\U+DE00");
    EXPECT_EQ(page.encode("中", Unrepresentable::QuestionMark), "?");
    EXPECT_EQ(decode_unicode_escapes("\\U+4E2D\\U+D83D\\U+DE00 x"), "中😀 x");
    // This page has 中, so only the emoji is escaped.
    EXPECT_EQ(code_page("ANSI_936").encode("中😀"), "\xD6\xD0\\U+D83D\\U+DE00");
}

TEST(CodePage, LeavesEscapesThatNameNoCharacterAsWritten)
{
    // In order: too few digits, no hex digits, a high surrogate without its low half, a low one
    // alone, a lower-case u, and no digits at all.
    for (char const* text : { "\\U+12", "\\U+GHIJ", "\\U+D800 alone", "\\U+DC00", "\\u+0041", "\\U+" })
        EXPECT_EQ(decode_unicode_escapes(text), text);
    EXPECT_TRUE(has_unicode_escape("a\\U+0041"));
    EXPECT_FALSE(has_unicode_escape("a\\u+0041"));
}

TEST(CodePage, RefusesUnknownNames)
{
    auto page = CodePage::create("ANSI_12345");
    ASSERT_TRUE(page.is_error());
    EXPECT_EQ(page.error().message(), "unknown code page \"ANSI_12345\"");
    // name() returns the page's own spelling, not the one passed to create.
    EXPECT_EQ(code_page("utf8").name(), "UTF-8");
    EXPECT_EQ(code_page("Ansi_936").name(), "ANSI_936");
    EXPECT_EQ(code_page("DOS932").name(), "dos932");
}
