// Where a text's baseline starts for each alignment, and how Aligned and Fit stretch it.
#include "host/db/Text.h"
#include "host/db/TextPlacement.h"

#include <gtest/gtest.h>

using db::TextHorizontal;
using db::TextVertical;

namespace {

// Placement goes through trigonometry and scaling, so results are compared within a small margin
// instead of exactly.
constexpr double tolerance = 1e-9;

// "AB" at height 10 with the estimated advance: 12 units long.
std::unique_ptr<db::Text> sample(TextHorizontal horizontal, TextVertical vertical, double rotation = 0)
{
    auto text = std::make_unique<db::Text>(base::Point3(1, 2), 10, "AB");
    // Lies well away from the insertion point, so a case that uses the wrong one of the two points
    // cannot pass by chance.
    text->alignment_point = base::Point3(50, 20);
    text->horizontal = horizontal;
    text->vertical = vertical;
    text->rotation = rotation;
    return text;
}

}

TEST(TextPlacement, AlignmentPutsTheNamedSpotOnItsPoint)
{
    struct Case {
        char const* what;
        std::unique_ptr<db::Text> text;
        base::Point2 start;
    };
    // The text is 12 long and 10 high, and its alignment point is 50,20. Centre steps back 6 to x
    // 44 and right steps back 12 to x 38. Middle goes down 5 to y 15, top goes down 10 to y 10,
    // and bottom goes up 2 to y 22. Turned a quarter, the 12 for right is taken off y, giving
    // 50,8.
    Case const cases[] = {
        { "left on the baseline uses the insertion point", sample(TextHorizontal::Left, TextVertical::Baseline), { 1, 2 } },
        { "centre", sample(TextHorizontal::Center, TextVertical::Baseline), { 44, 20 } },
        { "right", sample(TextHorizontal::Right, TextVertical::Baseline), { 38, 20 } },
        { "middle centres both ways", sample(TextHorizontal::Middle, TextVertical::Baseline), { 44, 15 } },
        { "middle right", sample(TextHorizontal::Right, TextVertical::Middle), { 38, 15 } },
        { "top left", sample(TextHorizontal::Left, TextVertical::Top), { 50, 10 } },
        { "bottom left lifts the baseline over the descenders", sample(TextHorizontal::Left, TextVertical::Bottom), { 50, 22 } },
        { "right, turned a quarter: the offset turns too", sample(TextHorizontal::Right, TextVertical::Baseline, base::pi / 2), { 50, 8 } },
    };
    for (auto const& c : cases) {
        // The advance is given in multiples of the text height: 1.2 for AB, times 10, makes the
        // length of 12 checked below.
        db::TextLine const line = db::place_text(*c.text, db::estimated_advance(c.text->contents));
        EXPECT_NEAR(line.start.x, c.start.x, tolerance) << c.what;
        EXPECT_NEAR(line.start.y, c.start.y, tolerance) << c.what;
        EXPECT_NEAR(line.length, 12, tolerance) << c.what;
    }
}

TEST(TextPlacement, AlignedScalesTheHeightAndFitTheWidthBetweenThePoints)
{
    db::Text text(base::Point3(0, 0), 10, "AB");
    // The points lie 24 apart, straight up, while the text is 12 long by itself. It therefore has
    // to stretch by 2, and its angle comes from the points although its own rotation is zero.
    text.alignment_point = base::Point3(0, 24);
    text.horizontal = TextHorizontal::Aligned;
    db::TextLine const tall = db::place_text(text, 1.2);
    EXPECT_NEAR(tall.angle, base::pi / 2, tolerance);
    // Aligned puts the whole factor into the height, 10 times 2, and leaves the width factor at 1,
    // so the letters keep their proportions.
    EXPECT_NEAR(tall.height, 20, tolerance);
    EXPECT_NEAR(tall.width_factor, 1, tolerance);
    EXPECT_NEAR(tall.length, 24, tolerance);

    text.horizontal = TextHorizontal::Fit;
    db::TextLine const wide = db::place_text(text, 1.2);
    // Fit does the reverse: the height stays 10 and the width factor takes the 2.
    EXPECT_NEAR(wide.height, 10, tolerance);
    EXPECT_NEAR(wide.width_factor, 2, tolerance);

    // With no distance between the points there is neither a direction nor a factor to compute, so
    // the text keeps its own height.
    text.alignment_point = text.insertion;
    db::TextLine const left = db::place_text(text, 1.2);
    EXPECT_EQ(left.start, (base::Point2 { 0, 0 })) << "coinciding points fall back to left";
    EXPECT_NEAR(left.height, 10, tolerance);
}

TEST(TextPlacement, EstimatedAdvanceCountsWideCharactersAsAFullEm)
{
    EXPECT_DOUBLE_EQ(db::estimated_advance(""), 0);
    // Four narrow characters at 0.6 each.
    EXPECT_DOUBLE_EQ(db::estimated_advance("Y150"), 2.4);
    // Two wide characters at 1 and one narrow at 0.6. The count goes by character, not by UTF-8
    // byte.
    EXPECT_DOUBLE_EQ(db::estimated_advance("图框A"), 2.6);
}

TEST(TextPlacement, ControlCodesShowAsTheirCharacters)
{
    struct Case {
        char const* contents;
        char const* shown;
    };
    // Code letters work in either case. The codes for underline and overline vanish but leave the
    // spaces around them, which is why one result ends in a space. Three digits are a decimal
    // character number, so 065 gives A. A single percent sign, an unknown code and a pair at the
    // very end stay as written.
    Case const cases[] = {
        { "%%c100", "⌀100" },
        { "30%%D %%p0.5", "30° ±0.5" },
        { "%%uunder%%U %%o", "under " },
        { "100%%%", "100%" },
        { "%%176 %%065", "° A" },
        { "50% and %%x stay", "50% and %%x stay" },
        { "ends in %%", "ends in %%" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(db::displayed_text(c.contents), c.shown) << c.contents;
}
