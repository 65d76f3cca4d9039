// Command-line numbers: decimal formatting with the host's rounding, distances typed, two-point angles.
#include "host/editor/Conversions.h"

#include <gtest/gtest.h>

using namespace editor;

TEST(Conversions, FormatsDecimalsRoundingHalvesAwayFromZero)
{
    struct Case {
        double value;
        int precision;
        int dimzin;
        char const* expected;
    };
    // 1.005 and 2.675 are stored slightly below their decimal form, so rounding the exact binary
    // value would give 1.00 and 2.67. DIMZIN 4 drops the leading zero, 8 the trailing ones, 12
    // both. A value that rounds to zero loses its minus sign.
    Case const cases[] = {
        { 2.5, 0, 0, "3" },
        { -2.5, 0, 0, "-3" },
        { 1.005, 2, 0, "1.01" },
        { 2.675, 2, 0, "2.68" },
        { 0.125, 2, 0, "0.13" },
        { 1.5, 4, 0, "1.5000" },
        { 1.5, 4, 8, "1.5" },
        { 3.0, 4, 8, "3" },
        { 0.5, 3, 4, ".500" },
        { 0.5, 3, 12, ".5" },
        { -0.00001, 4, 0, "0.0000" },
        { -0.00004, 2, 8, "0" },
        { 0.0, 2, 0, "0.00" },
        { 9.9999, 3, 0, "10.000" },
        { 99.5, 0, 0, "100" },
        { 12345678.123456789, 8, 0, "12345678.12345679" },
        { 1e20, 1, 0, "100000000000000000000.0" },
        { 0.1 + 0.2, 8, 8, "0.3" },
    };
    for (auto const& c : cases) {
        auto const text = format_real(c.value, RealFormat { LinearUnits::Decimal, c.precision, c.dimzin });
        ASSERT_FALSE(text.is_error()) << c.value;
        EXPECT_EQ(text.value(), c.expected) << c.value << " at " << c.precision << " places, DIMZIN " << c.dimzin;
    }
}

TEST(Conversions, RefusesToFormatWhatHasNoDecimalForm)
{
    EXPECT_TRUE(format_real(std::nan(""), {}).is_error());
    EXPECT_TRUE(format_real(HUGE_VAL, {}).is_error());
    // Places run from 0 to 8, so 9 and -1 are the first values outside.
    EXPECT_TRUE(format_real(1, RealFormat { LinearUnits::Decimal, 9, 0 }).is_error());
    EXPECT_TRUE(format_real(1, RealFormat { LinearUnits::Decimal, -1, 0 }).is_error());
}

TEST(Conversions, ParsesTypedDistances)
{
    struct Case {
        char const* text;
        double expected;
    };
    // A sign covers the whole mixed number: -1 1/2 is -1.5, not -0.5.
    Case const accepted[] = {
        { " 1.5", 1.5 }, { "1.5 ", 1.5 }, { "+1.5", 1.5 }, { "-1.5", -1.5 }, { ".5", 0.5 }, { "5.", 5 },
        { "1e3", 1000 }, { "2.5E-1", 0.25 }, { "1/2", 0.5 }, { "1 1/2", 1.5 }, { "-1 1/2", -1.5 }, { "0", 0 },
    };
    for (auto const& c : accepted) {
        auto const value = parse_distance(c.text);
        ASSERT_FALSE(value.is_error()) << "'" << c.text << "'";
        EXPECT_DOUBLE_EQ(value.value(), c.expected) << "'" << c.text << "'";
    }
    // Stricter than strtod, which takes NaN and inf and would stop quietly at the comma of 1,5.
    // 1e400 overflows a double, and a mixed number needs a whole first part, so 1.5 1/2 is
    // refused.
    for (char const* text : { "", " ", "abc", "1,5", "1.5.2", "NaN", "inf", "1e400", "1/0", "1 1/", "e3", ".", "1e", "1.5 1/2", "--1", "1 2" })
        EXPECT_TRUE(parse_distance(text).is_error()) << "'" << text << "'";
}

TEST(Conversions, AnglesRunCounterClockwiseFromXInZeroToTwoPi)
{
    EXPECT_DOUBLE_EQ(angle_between({ 0, 0 }, { 1, 0 }), 0);
    EXPECT_DOUBLE_EQ(angle_between({ 0, 0 }, { 0, 1 }), base::pi / 2);
    EXPECT_DOUBLE_EQ(angle_between({ 0, 0 }, { -1, 0 }), base::pi);
    // Heights do not count: from 1,1 to 1,0 is straight down, three quarters of a turn.
    EXPECT_DOUBLE_EQ(angle_between({ 1, 1, 5 }, { 1, 0, -3 }), 3 * base::pi / 2);
    // A tiny negative angle plus 2 pi rounds to 2 pi itself, which is outside the range; the
    // result has to stay below it.
    EXPECT_GE(angle_between({ 0, 0 }, { 1, -1e-300 }), 0);
    EXPECT_LT(angle_between({ 0, 0 }, { 1, -1e-300 }), 2 * base::pi);
}
