// The tag writer's bytes: numbers that read back exactly, code-page text, chunked output, failures.
#include "host/dxf/TagWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace dxf;

namespace {

// Keeps the joined bytes and also the size of each call, so that a test can see where the output
// was divided.
struct Output {
    std::string bytes;
    std::vector<std::size_t> chunks;
};

// Runs body against a writer that collects its chunks; returns what finish() said.
template<typename Body>
base::ErrorOr<void> write_tags(Output& output, Body body)
{
    // ANSI_936 is the GBK code page, which the expected bytes of the Chinese texts rely on.
    auto code_page = base::CodePage::create("ANSI_936").release_value();
    TagWriter writer([&](std::string_view bytes) -> base::ErrorOr<void> {
        output.bytes.append(bytes);
        output.chunks.push_back(bytes.size());
        return {};
    }, code_page);
    body(writer);
    // The tag calls in body give no result that could be checked there. A failure among them is
    // kept by the writer and comes out here.
    return writer.finish();
}

template<typename Body>
std::string tags(Body body)
{
    // The bytes are complete once write_tags has returned, because finish() hands over what the
    // writer still had buffered.
    Output output;
    EXPECT_FALSE(write_tags(output, body).is_error());
    return output.bytes;
}

}

TEST(TagWriter, GroupCodesAreRightAlignedInThreeColumnsAndLinesEndInCrLf)
{
    // Three columns are a minimum: 1071 is written in full and without padding. The last value
    // does not fit in 32 bits and must not be cut.
    EXPECT_EQ(tags([](TagWriter& w) {
        w.integer(0, 7);
        w.integer(70, -3);
        w.integer(370, 50);
        w.integer(1071, 123456789012);
    }),
        "  0\r\n7\r\n 70\r\n-3\r\n370\r\n50\r\n1071\r\n123456789012\r\n");
}

TEST(TagWriter, RealsCarryADecimalPointInTheirShortestForm)
{
    struct Case {
        double value;
        char const* text;
    };
    // In exponent form the decimal point goes before the e, so 1e+20 becomes 1.0e+20. The exponent
    // has at least two digits, as in 1.0e-07.
    Case const cases[] = {
        { 0.0, "0.0" }, { 1.0, "1.0" }, { -0.5, "-0.5" }, { 420.0, "420.0" }, { 0.1, "0.1" },
        { 0.8660254037844387, "0.8660254037844387" }, { 1e20, "1.0e+20" }, { -1e20, "-1.0e+20" },
        { 1e-7, "1.0e-07" }, { 2.5e-300, "2.5e-300" }, { 123456789.125, "123456789.125" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(tags([&](TagWriter& w) { w.real(40, c.value); }), std::string(" 40\r\n") + c.text + "\r\n") << c.text;
}

// Whole numbers take a quicker path than other reals; they must come out as the general form writes them.
TEST(TagWriter, WholeNumbersAreWrittenAsTheShortestFormWritesThem)
{
    auto general_form = [](double value) {
        char digits[40];
        std::string text(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        // Without an e, find gives npos and min turns that into the end of the text: "5" becomes
        // "5.0", while "1e+20" becomes "1.0e+20".
        if (text.find('.') == std::string::npos)
            text.insert(std::min(text.find('e'), text.size()), ".0");
        return text;
    };
    // The shortest form changes between notations at places that are easy to miss: 10000 stays
    // "10000", 100000 is shorter as "1e+05", and 120000 is shorter written out. Other values stand
    // on both sides of 1e15, and -0.0 must keep its sign.
    std::vector<double> values { 0.0, -0.0, 5.0, -7.0, 50.0, 1000.0, 10000.0, 100000.0, -100000.0, 120000.0, 1234567.0,
        1e14, 999999999999999.0, -999999999999999.0, 1e15, 1e16, 9007199254740993.0, 4.5e15 };
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 20000; ++i) {
        // Powers from 0 to 16 with up to six leading digits, divided by 1000 and truncated, give
        // whole numbers from 0 to just below 1e19.
        double const magnitude = std::pow(10.0, static_cast<double>(random() % 17));
        double const whole = std::trunc(static_cast<double>(random() % 1000000) * magnitude / 1000);
        values.push_back(random() % 2 ? whole : -whole);
    }
    for (double const value : values)
        ASSERT_EQ(tags([&](TagWriter& w) { w.real(10, value); }), " 10\r\n" + general_form(value) + "\r\n") << value;
}

TEST(TagWriter, RealsOfLimitedPrecisionDropTheNoiseOfAConversion)
{
    EXPECT_EQ(tags([](TagWriter& w) {
        // Going to radians and back can disturb the last digits of 30, and rounding to 15 digits
        // removes that. The 15 are significant digits, not decimals, or 1e-20 would come out as
        // 0.0.
        w.real(50, 30.0 * (base::pi / 180) * (180 / base::pi), 15);
        w.real(50, 0.5, 15);
        w.real(50, 0.0, 15);
        w.real(50, 1e-20, 15);
    }),
        " 50\r\n30.0\r\n 50\r\n0.5\r\n 50\r\n0.0\r\n 50\r\n1.0e-20\r\n");
}

TEST(TagWriter, RealsReadBackAsTheSameDouble)
{
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 10000; ++i) {
        // Random bit patterns reach subnormal, huge and negative values alike. Infinities and NaNs
        // are left out because the writer refuses them.
        double const value = std::bit_cast<double>(bits(random));
        if (!std::isfinite(value))
            continue;
        auto const text = tags([&](TagWriter& w) { w.real(10, value); });
        // Cuts the number out of " 10\r\n...\r\n": five bytes go before it and two after, seven in
        // all.
        std::string_view const number(text.data() + 5, text.size() - 7);
        double parsed = 0;
        std::from_chars(number.data(), number.data() + number.size(), parsed);
        // Bits are compared because -0.0 == 0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(parsed), std::bit_cast<std::uint64_t>(value)) << number;
    }
}

TEST(TagWriter, HandlesArePlainUpperCaseHexadecimal)
{
    EXPECT_EQ(tags([](TagWriter& w) {
        w.handle(5, 0x4A);
        w.handle(330, 0);
        w.handle(105, 0xABCDEF0123);
    }),
        "  5\r\n4A\r\n330\r\n0\r\n105\r\nABCDEF0123\r\n");
}

TEST(TagWriter, PointsUseTheCoordinateGroupsOfTheirCode)
{
    // Y and Z take the code of X plus 10 and plus 20, so 11 is followed by 21 and 31. A
    // two-dimensional point writes no Z group.
    EXPECT_EQ(tags([](TagWriter& w) {
        w.point(11, base::Point3 { 1, 2.5, -3 });
        w.point(10, base::Point2 { 4, 5 });
    }),
        " 11\r\n1.0\r\n 21\r\n2.5\r\n 31\r\n-3.0\r\n 10\r\n4.0\r\n 20\r\n5.0\r\n");
}

TEST(TagWriter, TextIsWrittenInTheCodePageWithEscapesForWhatItCannotHold)
{
    struct Case {
        char const* utf8;
        char const* bytes;
    };
    // A control character becomes a caret and the character 0x40 above it: 0x0A gives ^J and 0x1F
    // gives ^_. The four bytes F4 8F BE 81 are U+10FF81, whose low byte is the undecoded 0x81.
    Case const cases[] = {
        { "Standard", "Standard" },
        { "图框", "\xCD\xBC\xBF\xF2" },
        { "比例 1:500", "\xB1\xC8\xC0\xFD 1:500" },
        { "\xE0\xB8\x81", "\\U+0E01" },              // Thai ko kai is not in GBK
        { "\xF0\x9F\x98\x80", "\\U+D83D\\U+DE00" }, // beyond the basic plane: two UTF-16 units
        { "a\nb\rc\td", "a^Jb^Mc^Id" },             // a raw line end would split the tag
        { "图\n框", "\xCD\xBC^J\xBF\xF2" },
        { "\xF4\x8F\xBE\x81", "\x81" }, // a byte kept undecoded by a read goes back as itself
        // The bytes next to the bounds of plain text, inside and past the first eight.
        { "AcDbBlockReference ~\x7F", "AcDbBlockReference ~\x7F" },
        { "AcDbBlockReference\x1F", "AcDbBlockReference^_" },
        { "AcDbBlo\x1F", "AcDbBlo^_" },
        { "AcDbBlockRe\x01" "ference", "AcDbBlockRe^Aference" },
        { "AcDbBlockRe\xE5\x9B\xBE", "AcDbBlockRe\xCD\xBC" },
        { "", "" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(tags([&](TagWriter& w) { w.text(1, c.utf8); }), std::string("  1\r\n") + c.bytes + "\r\n") << c.utf8;
}

TEST(TagWriter, LargeOutputArrivesInFullChunksWithNothingLostAtTheSeams)
{
    // Longer than a whole chunk, so this one value has to cross a seam wherever it starts.
    std::string const long_text(TagWriter::chunk_size + 1000, 'x');
    Output output;
    ASSERT_FALSE(write_tags(output, [&](TagWriter& w) {
        for (int i = 0; i < 600000; ++i)
            w.real(10, i + 0.25);
        w.text(1, long_text);
        w.integer(0, 1);
    }).is_error());

    std::string expected;
    for (int i = 0; i < 600000; ++i)
        expected += " 10\r\n" + std::to_string(i) + ".25\r\n";
    expected += "  1\r\n" + long_text + "\r\n  0\r\n1\r\n";
    EXPECT_EQ(output.bytes, expected);
    // Full chunks, the last part, then the empty call that frees the writer's buffers.
    ASSERT_GE(output.chunks.size(), 4u);
    // Adding 2 to i leaves out the last part and the empty call without subtracting from an
    // unsigned size. The margin of 64 bytes lets a chunk close a little short of full.
    for (std::size_t i = 0; i + 2 < output.chunks.size(); ++i)
        EXPECT_GT(output.chunks[i], TagWriter::chunk_size - 64) << i;
    EXPECT_EQ(output.chunks.back(), 0u);
}

TEST(TagWriter, TheFirstFailureIsReportedAndStopsTheOutput)
{
    auto code_page = base::CodePage::create("ANSI_936").release_value();
    int calls = 0;
    TagWriter writer([&](std::string_view) -> base::ErrorOr<void> {
        ++calls;
        return base::Error::from_string("disk full");
    }, code_page);
    // The loop runs on past the failure, since integer() does not report it. The writer has to
    // discard the rest without calling the sink for it.
    for (int i = 0; i < 2000000; ++i)
        writer.integer(90, i);
    auto result = writer.finish();
    ASSERT_TRUE(result.is_error());
    EXPECT_EQ(result.error().message(), "disk full");
    // The chunk that failed, and the closing empty call.
    EXPECT_EQ(calls, 2);
}

TEST(TagWriter, ANumberDxfCannotHoldFailsTheWriteNamingItsPlace)
{
    for (double const bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        Output output;
        auto result = write_tags(output, [&](TagWriter& w) {
            w.integer(0, 1);
            w.real(40, bad);
            w.real(41, 1.0);
        });
        ASSERT_TRUE(result.is_error());
        EXPECT_NE(result.error().message().find("group 40 at line 3"), std::string::npos) << result.error().message();
    }
}
