// The --plot-size and --plot-style texts: what they accept and what they refuse, with the text in the message.
#include "host/plot/PlotOptions.h"

#include <gtest/gtest.h>

using namespace plot;

TEST(PlotOptions, ParsesWidthOrWidthByHeight)
{
    struct Case {
        char const* text;
        PlotSize expected;
    };
    // A lone width leaves the height empty, to be worked out from the drawing. The separator may
    // be a capital X, and 16384 is the largest side accepted.
    Case const cases[] = {
        { "800", { 800, std::nullopt } },
        { "640x480", { 640, 480 } },
        { "1X16384", { 1, 16384 } },
    };
    for (auto const& c : cases) {
        auto parsed = parse_plot_size(c.text);
        ASSERT_FALSE(parsed.is_error()) << c.text;
        EXPECT_EQ(parsed.value(), c.expected) << c.text;
    }
}

TEST(PlotOptions, RefusesWhatIsNotWholePixelsInRange)
{
    // 16385 is one past the limit, and 99999999999 does not fit 32 bits, so it must be refused and
    // not wrap round to a small number. Signs, spaces, exponents and fractions are refused too.
    for (char const* text : { "", "x", "0", "-5", "+5", "1e3", "640x", "x480", "640x480x2", "16385", "99999999999", "64 0", "12.5" }) {
        auto parsed = parse_plot_size(text);
        ASSERT_TRUE(parsed.is_error()) << text;
        // The quotes belong to the search: an empty text without them would be found in any
        // message.
        EXPECT_NE(parsed.error().message().find(std::string("\"") + text + "\""), std::string::npos) << parsed.error().message();
    }
}

TEST(PlotOptions, ParsesThePlotStyles)
{
    EXPECT_EQ(parse_plot_style("colour").value(), PlotStyle::Colour);
    EXPECT_EQ(parse_plot_style("color").value(), PlotStyle::Colour);
    EXPECT_EQ(parse_plot_style("Monochrome").value(), PlotStyle::Monochrome);
    // Abbreviations are not completed and a trailing space is not trimmed.
    for (char const* text : { "", "mono", "monochrome ", "black" }) {
        auto parsed = parse_plot_style(text);
        ASSERT_TRUE(parsed.is_error()) << text;
        EXPECT_NE(parsed.error().message().find(std::string("\"") + text + "\""), std::string::npos) << parsed.error().message();
    }
}
