// Device contexts: exact fills, edges and blits through origins and clips, memory bitmaps, and text in its rectangle.
#include "host/win/DeviceContext.h"
#include "host/win/TextPainter.h"

#include <gtest/gtest.h>

using namespace win;

namespace {

std::shared_ptr<Font const> gui_font() { return Font::create(Font::default_gui_description()).release_value(); }

// White is the background that ink_box measures against, so a test that calls it starts from this
// canvas and must paint in another colour to be seen.
std::shared_ptr<Canvas> white(int w, int h) { return std::make_shared<Canvas>(Canvas::create({ w, h }, { 255, 255, 255 }).release_value()); }

// The bounding box of the pixels that differ from white.
IntRect ink_box(Canvas const& canvas)
{
    // Starts inside out, so the first inked pixel sets all four sides through min and max. A 10 by
    // 10 canvas without ink returns { 10, 10, 0, 0 }, an empty box.
    IntRect box { canvas.width(), canvas.height(), 0, 0 };
    // Right and bottom are exclusive, hence the x + 1 and y + 1: one inked pixel at (2, 3) gives {
    // 2, 3, 3, 4 }.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != Color { 255, 255, 255 })
                box = { std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1) };
    return box;
}

}

TEST(DeviceContext, ClassicSystemColours)
{
    EXPECT_EQ(system_color(SystemColor::ButtonFace), (Color { 212, 208, 200 }));
    EXPECT_EQ(system_color(SystemColor::ButtonShadow), (Color { 128, 128, 128 }));
    EXPECT_EQ(system_color(SystemColor::ButtonHighlight), (Color { 255, 255, 255 }));
    EXPECT_EQ(system_color(SystemColor::ButtonText), (Color { 0, 0, 0 }));
    EXPECT_EQ(system_color(SystemColor::GrayText), (Color { 128, 128, 128 }));
    EXPECT_EQ(system_color(SystemColor::Highlight), (Color { 10, 36, 106 }));
}

TEST(DeviceContext, FillsGoThroughOriginAndClip)
{
    auto canvas = white(10, 10);
    // The origin shifts what is drawn, but the clip is already in canvas coordinates. Were it
    // relative to the origin, the fill below would begin at (4, 6) instead of (2, 3).
    DeviceContext dc(canvas, { 2, 3 }, { 2, 3, 6, 8 }, gui_font());
    // Moved by the origin this is { -3, -2, 102, 103 }, larger than the clip on all four sides, so
    // the ink that remains is exactly the clip.
    dc.fill_rect({ -5, -5, 100, 100 }, system_color(SystemColor::ButtonFace));
    EXPECT_EQ(ink_box(*canvas), (IntRect { 2, 3, 6, 8 }));
    dc.set_pixel({ 0, 0 }, { 1, 2, 3 });
    EXPECT_EQ(canvas->pixel(2, 3), (Color { 1, 2, 3 }));
    // Lands on canvas x = 4 + 2 = 6, which is the clip's exclusive right side, so the pixel is
    // dropped and stays white.
    dc.set_pixel({ 4, 0 }, { 1, 2, 3 });
    EXPECT_EQ(canvas->pixel(6, 3), (Color { 255, 255, 255 }));
}

TEST(DeviceContext, EdgesPaintTwoRingsInTheClassicColours)
{
    Color const light = system_color(SystemColor::ButtonLight), dark = system_color(SystemColor::ButtonDarkShadow);
    Color const highlight = system_color(SystemColor::ButtonHighlight), shadow = system_color(SystemColor::ButtonShadow);
    // Each ring has one colour for its top and left sides and one for its bottom and right sides.
    struct Case {
        Edge edge;
        Color outer_top_left, outer_bottom_right, inner_top_left, inner_bottom_right;
    };
    // Sunken and etched edges share their outer ring; they differ in the inner one, where etched
    // swaps the two outer colours to look like a groove.
    for (Case c : { Case { Edge::Raised, light, dark, highlight, shadow }, Case { Edge::Sunken, shadow, highlight, dark, light },
             Case { Edge::Etched, shadow, highlight, highlight, shadow } }) {
        SCOPED_TRACE(int(c.edge));
        auto canvas = white(8, 6);
        DeviceContext dc(canvas, {}, canvas->bounds(), gui_font());
        dc.draw_edge({ 0, 0, 8, 6 }, c.edge);
        EXPECT_EQ(canvas->pixel(0, 0), c.outer_top_left);
        // The top side stops at x = 6 and the left side at y = 4. The shared corners (7, 0) and
        // (0, 5) belong to the bottom and right colour, so the sides cannot be drawn in an order
        // that overpaints them.
        EXPECT_EQ(canvas->pixel(6, 0), c.outer_top_left);
        EXPECT_EQ(canvas->pixel(0, 4), c.outer_top_left);
        EXPECT_EQ(canvas->pixel(7, 0), c.outer_bottom_right);
        EXPECT_EQ(canvas->pixel(0, 5), c.outer_bottom_right);
        EXPECT_EQ(canvas->pixel(7, 5), c.outer_bottom_right);
        EXPECT_EQ(canvas->pixel(1, 1), c.inner_top_left);
        // The inner ring covers x 1 to 6 and y 1 to 4 and settles its corners by the same rule as
        // the outer one.
        EXPECT_EQ(canvas->pixel(6, 1), c.inner_bottom_right);
        EXPECT_EQ(canvas->pixel(1, 4), c.inner_bottom_right);
        // The first pixel inside both rings: drawing an edge leaves the middle unfilled.
        EXPECT_EQ(canvas->pixel(2, 2), (Color { 255, 255, 255 }));
    }
}

TEST(DeviceContext, MemoryContextPaintsIntoItsBitmapAndBlitsOut)
{
    auto bitmap = std::make_shared<Canvas>(Canvas::create({ 4, 4 }).release_value());
    DeviceContext memory = DeviceContext::memory(gui_font());
    // A memory context is made without a canvas, so a bitmap has to be selected before anything is
    // painted. The test keeps its own handle to the bitmap to read the pixels back.
    memory.select_bitmap(bitmap);
    memory.fill_rect({ 0, 0, 4, 4 }, { 9, 9, 9 });
    // The odd pixel in the last corner shows that the blit below keeps positions: (3, 3) plus the
    // origin (5, 5) is (8, 8).
    memory.set_pixel({ 3, 3 }, { 7, 7, 7 });
    EXPECT_EQ(bitmap->pixel(3, 3), (Color { 7, 7, 7 }));

    auto screen = white(10, 10);
    DeviceContext window(screen, { 5, 5 }, { 5, 5, 10, 10 }, gui_font());
    window.blit({ 0, 0 }, { 4, 4 }, memory, { 0, 0 });
    EXPECT_EQ(ink_box(*screen), (IntRect { 5, 5, 9, 9 }));
    EXPECT_EQ(screen->pixel(8, 8), (Color { 7, 7, 7 }));
    // The target starts at canvas (8, 8) and would reach 12, but the clip ends at 10. Two rows and
    // columns land, and (9, 9) gets source pixel (1, 1).
    window.blit({ 3, 3 }, { 4, 4 }, memory, { 0, 0 });
    EXPECT_EQ(screen->pixel(9, 9), (Color { 9, 9, 9 }));
}

TEST(DeviceContext, TextSitsWhereItsFormatPutsIt)
{
    // The flags say whether the ink starts left of x = 100 and whether it reaches beyond it;
    // centred text does both.
    struct Case {
        unsigned format;
        bool left_half, right_half;
    };
    using namespace text_format;
    for (Case c : { Case { single_line | vcenter | left, true, false }, Case { single_line | vcenter | right, false, true },
             Case { single_line | vcenter | center, true, true } }) {
        SCOPED_TRACE(c.format);
        auto canvas = white(200, 40);
        DeviceContext dc(canvas, {}, canvas->bounds(), gui_font());
        // Without a painted background the ink box measures the glyphs alone.
        dc.set_background_mode(BackgroundMode::Transparent);
        dc.set_text_color({ 0, 0, 0 });
        int const height = dc.draw_text("确定OK", { 0, 0, 200, 40 }, c.format);
        IntRect const ink = ink_box(*canvas);
        // Must stop the case here, since an empty box has left = 200 and right = 0 and the
        // comparisons below would say nothing about placement.
        ASSERT_FALSE(ink.is_empty());
        EXPECT_GT(height, 8);
        EXPECT_EQ(ink.left < 100, c.left_half) << ink.left;
        EXPECT_EQ(ink.right > 100, c.right_half) << ink.right;
        // Vertically centred: the ink's middle lies near the rectangle's.
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20.0, 4.0);
    }
}

TEST(DeviceContext, TextStaysInsideTheClipAndKeepsItsColour)
{
    auto canvas = white(60, 20);
    // The clip covers 20 of the 60 columns while the text rectangle covers them all, so it is the
    // clip that has to cut the text.
    DeviceContext dc(canvas, {}, { 0, 0, 20, 20 }, gui_font());
    dc.set_background_mode(BackgroundMode::Transparent);
    dc.set_text_color({ 255, 0, 0 });
    dc.draw_text("层处理器层处理器", { 0, 0, 60, 20 }, text_format::single_line);
    IntRect const ink = ink_box(*canvas);
    EXPECT_LE(ink.right, 20);
    bool found_red = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            Color const p = canvas->pixel(x, y);
            // Blending red into white changes green and blue equally, so smoothed glyph edges pass
            // this check while a coloured fringe fails it.
            EXPECT_EQ(p.green, p.blue);
            // Smoothed pixels alone are not enough: at least one must carry the full text colour.
            found_red |= p == Color { 255, 0, 0 };
        }
    EXPECT_TRUE(found_red);
}

TEST(DeviceContext, PrefixesUnderlineTheirCharacter)
{
    EXPECT_EQ(strip_prefixes("图长(&L)").text, "图长(L)");
    // The position is a byte offset into the stripped text, not a count of characters, and points
    // at the letter that followed the mark.
    EXPECT_EQ(strip_prefixes("图长(&L)").underlined, std::string("图长(").size());
    EXPECT_EQ(strip_prefixes("A&&B").text, "A&B");
    // A doubled mark stands for a literal one and underlines nothing, which npos reports.
    EXPECT_EQ(strip_prefixes("A&&B").underlined, std::string::npos);
    // A mark with no character after it is kept as text.
    EXPECT_EQ(strip_prefixes("&").text, "&");
}

TEST(Font, FacesMapToInstalledCjkFamilies)
{
    EXPECT_EQ(gui_font()->family(), "AR PL UMing CN");
    auto sans = Font::create({ "Arial", 14, 700, false, false });
    ASSERT_FALSE(sans.is_error()) << sans.error().message();
    EXPECT_EQ(sans.value()->family(), "WenQuanYi Zen Hei");
    EXPECT_EQ(family_for_face("SimSun"), "AR PL UMing CN");
    EXPECT_TRUE(Font::create({ "宋体", 0, 400, false, false }).is_error());
    // The named handle keeps the font alive while m is in use; a temporary one could take the
    // metrics with it.
    auto const font = gui_font();
    FontMetrics const& m = font->metrics();
    EXPECT_GE(m.average_char_width, 5);
    EXPECT_LE(m.average_char_width, 8);
    EXPECT_GE(m.height(), 12);
    EXPECT_LE(m.height(), 16);
}
