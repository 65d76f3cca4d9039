// Whole-text number parsing: reals are exactly what std::from_chars reads, whichever path reads them.
#include "host/base/NumberParsing.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

using namespace base;

namespace {

// Compares parse_real with std::from_chars, which serves as the reference for fixed forms, random
// decimals and the texts std::to_chars writes. The reference accepts a text only if it is read to
// its end and the value is finite, so "1.2.3", "nan" and "1e400" all count as no number. Blanks
// and a leading plus, which from_chars refuses, have their own test.
std::optional<double> from_chars_real(std::string_view text)
{
    double value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void expect_as_from_chars(std::string const& text)
{
    std::optional<double> const expected = from_chars_real(text);
    std::optional<double> const parsed = parse_real(text);
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << '"' << text << '"';
    if (expected) {
        // Compares bits because == calls -0.0 and 0.0 equal, and a lost sign would go unseen.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(*expected)) << '"' << text << '"';
    }
}

}

TEST(NumberParsing, RealsOfEveryFormReadAsFromCharsReadsThem)
{
    // Among these, 9007199254740993 is 2^53 + 1, which lies halfway between two doubles, so it
    // tests the rounding.
    for (char const* text : { "0", "-0", "0.0", "-0.0", "12.5", "7.25", "137", "-3.0", "5.", ".5", "-.5", ".", "-", "", "1e5",
             "1.5E-3", "0.1", "0.3", "123456789012345678", "1234567890123456789", "12345678901234567890", "9007199254740992",
             "9007199254740993", "0.0000000000000000000001", "0.00000000000000000000001", "1.2.3", "1-2", "--1", "0x1A", "nan",
             "inf", "1e400", "00012.5000" })
        expect_as_from_chars(text);
}

TEST(NumberParsing, RealsAllowBlanksAndALeadingPlus)
{
    EXPECT_EQ(parse_real("  12.5\r"), 12.5);
    EXPECT_EQ(parse_real("+7.25"), 7.25);
    EXPECT_EQ(parse_real("+-1"), std::nullopt);
    EXPECT_EQ(parse_real("12.5x"), std::nullopt);
}

TEST(NumberParsing, ShortDecimalsReadAsFromCharsReadsThem)
{
    // The fixed seed makes every run try the same texts, so a failure can be repeated.
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> length(1, 21);
    std::uniform_int_distribution<int> digit(0, 9);
    std::bernoulli_distribution coin;
    for (int i = 0; i < 200000; ++i) {
        std::string text = coin(random) ? "-" : "";
        int const digits = length(random);
        // When point equals digits, the loop never reaches it and the text has no decimal point.
        // At 0 the text starts with the point.
        int const point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        expect_as_from_chars(text);
    }
}

TEST(NumberParsing, ShortestTextsOfDoublesReadBackAsTheSameDouble)
{
    std::mt19937_64 random(20261223);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
    for (int i = 0; i < 100000; ++i) {
        // Odd rounds take any bit pattern, which reaches extreme exponents, and even rounds take
        // values of the size of coordinates.
        double const value = i % 2 ? std::bit_cast<double>(bits(random)) : coordinate(random);
        if (!std::isfinite(value))
            continue;
        for (auto format : { std::chars_format::general, std::chars_format::fixed }) {
            // Fixed notation writes out every place, and the largest doubles have 309 digits
            // before the point.
            char digits[400];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, so the bits must match.
            auto const end = std::to_chars(digits, digits + sizeof digits, value, format).ptr;
            std::string const text(digits, end);
            std::optional<double> const parsed = parse_real(text);
            ASSERT_TRUE(parsed) << text;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(value)) << text;
        }
    }
}
