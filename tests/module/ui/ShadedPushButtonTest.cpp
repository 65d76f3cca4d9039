// The shaded button in a window of the host: its faces and palettes, each painted state checked
// on the pixels, and the pointer driven by real mouse messages.
#include "module/ui/ShadedPushButton.h"

#include "host/sdk/framework/AfxWin.h"
#include "host/sdk/framework/CDC.h"
#include "host/win/DeviceContext.h"
#include "host/win/WindowSystem.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Runs a real button inside a hosted window and compares what it paints with its own face bitmaps.
// ButtonHost builds frame, panel and button in that order, and its mouse helpers queue input and
// then dispatch it, so a test sees the state after handling. Painting goes a separate way: paint
// calls DrawItem directly with chosen state flags on a fresh canvas. Hover is not among those
// flags, so it has to come from earlier mouse moves. With the noise held constant the faces are
// repeatable, and pixels can be compared exactly.
constexpr int kWidth = 75;
constexpr int kHeight = 23;
// The same id serves the message map, the button's creation and the draw-item structure; the panel
// counts clicks only for this id.
constexpr UINT kButtonId = 1;

// The button's parent: counts the clicks it is told of, and hands draw-item messages back to the button.
class CTestPanel : public CWnd {
public:
    int clicks { 0 };

protected:
    void OnClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestPanel, CWnd)
    ON_BN_CLICKED(kButtonId, OnClicked)
END_MESSAGE_MAP()

// A host with a shown main frame holding a panel with a 75 x 23 shaded OK button, its noise held at 0.
struct ButtonHost {
    explicit ButtonHost(DWORD style = BS_PUSHBUTTON | WS_TABSTOP, bool shaded = true)
        : host("", DrawingBuilder {}.build())
        , windows(sdk::WindowServices::running()->windows())
    {
        host.main_frame().set_rect({ 0, 0, 640, 480 });
        host.main_frame().show(true);
        auto& panelWindow = windows.create_window<win::Window>(&host.main_frame(), "Panel", 0u, 100);
        panelWindow.set_rect({ 10, 10, 300, 200 });
        panelWindow.show(true);
        EXPECT_TRUE(panel.Attach(reinterpret_cast<HWND>(&panelWindow)));
        // The value gives 16376 / 2047 - 8 = 0, and it is set before ApplyShading so that the
        // faces are filled without noise.
        button.SetShadingNoise([] { return 16376; });
        EXPECT_TRUE(button.Create("确定", style, CRect(20, 30, 20 + kWidth, 30 + kHeight), &panel, kButtonId));
        button.ShowWindow(SW_SHOW);
        // Without this call the button stays unshaded, which the flat-face test relies on.
        if (shaded)
            button.ApplyShading(7, 8, 10, 0, 0);
    }
    // The panel only borrows a window made by the window system, so it lets go of it before the
    // members are destroyed.
    ~ButtonHost() { panel.Detach(); }

    // A point of the button, in screen coordinates.
    POINT screen(int x, int y) const
    {
        POINT p { x, y };
        button.ClientToScreen(&p);
        return p;
    }
    void dispatch()
    {
        // Runs until the queue is empty, so messages queued by a handler are delivered in the same
        // call too.
        while (auto next = windows.take_next())
            next->target->send(next->message);
    }
    void move(POINT p) { windows.move_mouse({ p.x, p.y }), dispatch(); }
    void press(POINT p) { windows.press_left({ p.x, p.y }), dispatch(); }
    void release(POINT p) { windows.release_left({ p.x, p.y }), dispatch(); }
    bool pushed() const { return (button.GetState() & BST_PUSHED) != 0; }

    // The button painted with the state flags into a canvas of its size.
    std::shared_ptr<win::Canvas> paint(UINT state)
    {
        auto canvas = std::make_shared<win::Canvas>(win::Canvas::create({ kWidth, kHeight }).release_value());
        win::DeviceContext core(canvas, { 0, 0 }, { 0, 0, kWidth, kHeight }, windows.default_gui_font());
        CDC dc(&core);
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_BUTTON;
        item.CtlID = kButtonId;
        item.itemState = state;
        item.hwndItem = button.m_hWnd;
        item.hDC = dc.GetSafeHdc();
        item.rcItem = { 0, 0, kWidth, kHeight };
        // Called directly, without a paint message, so the flags in state are exactly what the
        // button sees, while hover remains whatever the mouse messages left.
        button.DrawItem(&item);
        return canvas;
    }

    // Must stay the first member: windows is initialised from the services this host starts, and
    // reverse destruction keeps the host alive until button and panel are gone.
    ModuleHost host;
    win::WindowSystem& windows;
    CTestPanel panel;
    CShadedPushButton button;
};

COLORREF entry(CPaletteBitmap const& bitmap, int index)
{
    RGBQUAD const e = bitmap.GetPaletteEntry(index);
    return RGB(e.rgbRed, e.rgbGreen, e.rgbBlue);
}

// The colour the face bitmap gives the pixel x, y from the top.
COLORREF face(CPaletteBitmap const& bitmap, int x, int y)
{
    return entry(bitmap, bitmap.GetPixelIndex(x, y));
}

COLORREF at(std::shared_ptr<win::Canvas> const& canvas, int x, int y)
{
    win::Color const c = canvas->pixel(x, y);
    return RGB(c.red, c.green, c.blue);
}

// The expected ten percent step, computed apart from the button's code; the division truncates, so
// 128 towards 0 gives 11520 / 100 = 115.
BYTE blend(BYTE channel, BYTE towards) { return BYTE((channel * 90 + towards * 10) / 100); }

// The box of the pixels of one colour inside the caption's area.
CRect box_of(std::shared_ptr<win::Canvas> const& canvas, COLORREF color)
{
    // Starts inside out, so the first match sets all four sides: a lone pixel at (10, 5) gives
    // (10, 5, 11, 6). With no match the box stays inverted and counts as empty.
    CRect box(kWidth, kHeight, 0, 0);
    // Leaves out the two outer rows and six outer columns on each side, as edge pixels can share
    // the caption's colours.
    for (int y = 2; y < kHeight - 2; ++y)
        for (int x = 6; x < kWidth - 6; ++x)
            if (at(canvas, x, y) == color)
                box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box;
}

}

TEST(ShadedPushButton, PaletteRunsOverTheSystemColoursAndHoverAndPressedMoveTenPercentToTheHighlight)
{
    ButtonHost h;
    CPaletteBitmap const& normal = h.button.NormalFace();
    ASSERT_TRUE(normal.IsValid());
    EXPECT_EQ(normal.Width(), kWidth);
    EXPECT_EQ(normal.Height(), kHeight);
    EXPECT_EQ(entry(normal, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(entry(normal, 255), GetSysColor(COLOR_BTNHIGHLIGHT));
    COLORREF const f = GetSysColor(COLOR_BTNFACE), hi = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Entry 128 lies one step of 128 above the face colour: a channel of 192 going to 255 gives
    // (192 * 127 + 255) / 128 = 192.
    auto const step = [](BYTE a, BYTE b) { return BYTE((a * 127 + b) / 128); };
    EXPECT_EQ(entry(normal, 128), RGB(step(GetRValue(f), GetRValue(hi)), step(GetGValue(f), GetGValue(hi)), step(GetBValue(f), GetBValue(hi))));
    COLORREF const selection = GetSysColor(COLOR_HIGHLIGHT);
    // Takes both ends, the middle where the two ramps meet, and a point inside each ramp.
    for (int i : { 0, 64, 128, 200, 255 }) {
        COLORREF const n = entry(normal, i);
        COLORREF const expected = RGB(blend(GetRValue(n), GetRValue(selection)), blend(GetGValue(n), GetGValue(selection)), blend(GetBValue(n), GetBValue(selection)));
        EXPECT_EQ(entry(h.button.HoverFace(), i), expected) << i;
        EXPECT_EQ(entry(h.button.PressedFace(), i), expected) << i;
        EXPECT_EQ(entry(h.button.DisabledFace(), i), n) << i;
    }
    // 75 - 9 = 66 dots starting at x = 5 end at x = 70, just before the right-hand column at 71.
    EXPECT_EQ(h.button.FocusLineH().Width(), kWidth - 9);
    EXPECT_EQ(h.button.FocusLineV().Height(), kHeight - 8);
}

TEST(ShadedPushButton, NarrowButtonsStillGetOnePixelFocusLines)
{
    ButtonHost h;
    // At 6 x 7 the usual lengths would be 6 - 9 = -3 and 7 - 8 = -1, so both are held at 1. The
    // shading is applied again after the move to rebuild the lines for the new size.
    h.button.MoveWindow(20, 30, 6, 7);
    h.button.ApplyShading(7, 8, 10, 0, 0);
    EXPECT_EQ(h.button.FocusLineH().Width(), 1);
    EXPECT_EQ(h.button.FocusLineH().Height(), 1);
    EXPECT_EQ(h.button.FocusLineV().Width(), 1);
    EXPECT_EQ(h.button.FocusLineV().Height(), 1);
    EXPECT_EQ(h.button.FocusLineH().GetPixelIndex(0, 0), 0);
}

TEST(ShadedPushButton, EachStatePaintsItsFaceEdgesFocusAndCaption)
{
    ButtonHost h;
    auto const normal = h.paint(0);
    // Away from edges and caption the face bitmap shows as it is.
    for (auto [x, y] : { std::pair { 3, 11 }, std::pair { 10, 2 }, std::pair { 70, 20 } })
        EXPECT_EQ(at(normal, x, y), face(h.button.NormalFace(), x, y)) << x << "," << y;

    auto const pressed = h.paint(ODS_SELECTED);
    EXPECT_EQ(at(pressed, 10, 3), face(h.button.PressedFace(), 9, 2)) << "the pressed face sits one pixel in";
    // Measured from the normal state, this box is the reference for both the pressed shift and the
    // engraved disabled caption.
    CRect const caption = box_of(normal, GetSysColor(COLOR_BTNTEXT));
    ASSERT_FALSE(caption.IsRectEmpty());
    CRect moved = caption;
    moved.OffsetRect(1, 1);
    EXPECT_EQ(box_of(pressed, GetSysColor(COLOR_BTNTEXT)), moved);

    // The focus flag is set as well, to show that the disabled state wins over it.
    auto const disabled = h.paint(ODS_DISABLED | ODS_FOCUS);
    EXPECT_EQ(at(disabled, 3, 11), face(h.button.DisabledFace(), 3, 11));
    CRect const grey = box_of(disabled, GetSysColor(COLOR_GRAYTEXT));
    CRect const light = box_of(disabled, GetSysColor(COLOR_BTNHIGHLIGHT));
    // The grey caption, painted last, sits one pixel up and left of where the caption goes; the
    // highlight caption under it shows at its lower right.
    CRect engraved = caption;
    engraved.OffsetRect(-1, -1);
    EXPECT_EQ(grey, engraved);
    EXPECT_EQ(light.right, caption.right);
    EXPECT_EQ(light.bottom, caption.bottom);
    EXPECT_TRUE(box_of(disabled, GetSysColor(COLOR_BTNTEXT)).IsRectEmpty());
    EXPECT_EQ(at(disabled, 5, 4), face(h.button.DisabledFace(), 5, 4)) << "no focus frame when disabled";

    // Focus: dots from (5, 4) along the top, alternating shadow and highlight.
    auto const focused = h.paint(ODS_FOCUS);
    EXPECT_EQ(at(focused, 5, 4), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(at(focused, 6, 4), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(at(focused, 4, 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(at(focused, 71, 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(at(normal, 5, 4), face(h.button.NormalFace(), 5, 4));

    // The default button: a sunken edge outside, a raised one a pixel inside.
    auto const defaulted = h.paint(ODS_DEFAULT);
    // The pressed corner stands for the sunken edge and the normal corner for the raised one, so
    // the raised edge is expected again one pixel further in.
    EXPECT_EQ(at(defaulted, 0, 0), at(pressed, 0, 0));
    EXPECT_EQ(at(defaulted, 1, 1), at(normal, 0, 0));
    EXPECT_EQ(at(defaulted, 2, 2), at(normal, 1, 1));
    // Keeps the comparisons above meaningful: if both edges had the same corner colour, they could
    // not tell sunken from raised.
    EXPECT_NE(at(normal, 0, 0), at(pressed, 0, 0));
}

TEST(ShadedPushButton, HoverPaintsTheHoverFaceAndLeavingTheNormalOne)
{
    ButtonHost h;
    // Begins with the pointer off the 75 x 23 button, so the next move is a real entry.
    h.move(h.screen(200, 100));
    h.move(h.screen(30, 11));
    EXPECT_EQ(at(h.paint(0), 3, 11), face(h.button.HoverFace(), 3, 11));
    h.move(h.screen(200, 11));
    EXPECT_EQ(at(h.paint(0), 3, 11), face(h.button.NormalFace(), 3, 11));
    // If the two faces matched at this pixel, the checks above would pass without any hover
    // effect.
    EXPECT_NE(face(h.button.HoverFace(), 3, 11), face(h.button.NormalFace(), 3, 11));
}

TEST(ShadedPushButton, APressedButtonFollowsThePointerAndOnlyAReleaseOverItClicks)
{
    ButtonHost h;
    // y = 60 is well below the 23 pixel high button.
    POINT const inside = h.screen(30, 11), outside = h.screen(30, 60);
    h.move(inside);
    h.press(inside);
    EXPECT_TRUE(h.pushed());
    // Leaving while held lifts the button but does not end the press, since coming back pushes it
    // again.
    h.move(outside);
    EXPECT_FALSE(h.pushed());
    h.move(inside);
    EXPECT_TRUE(h.pushed());
    h.move(outside);
    h.release(outside);
    EXPECT_EQ(h.panel.clicks, 0);
    // A release outside must still give up the capture, or later mouse input would keep going to
    // the button.
    EXPECT_EQ(h.windows.capture(), nullptr);

    h.move(inside);
    h.press(inside);
    h.release(inside);
    EXPECT_EQ(h.panel.clicks, 1);
}

TEST(ShadedPushButton, ADoubleClickIsTwoPresses)
{
    ButtonHost h;
    POINT const inside = h.screen(30, 11);
    h.move(inside);
    h.press(inside);
    h.release(inside);
    // The second press arrives as a double-click message, and the button has to treat it like a
    // plain press or the second click would be lost.
    h.windows.double_click_left({ inside.x, inside.y });
    h.dispatch();
    EXPECT_TRUE(h.pushed());
    h.release(inside);
    EXPECT_EQ(h.panel.clicks, 2);
}

TEST(ShadedPushButton, LosingTheFocusWhileHeldReleasesTheCapture)
{
    ButtonHost h;
    POINT const inside = h.screen(30, 11);
    h.press(inside);
    // Makes sure the press took the capture, since otherwise finding none later would prove
    // nothing.
    ASSERT_EQ(h.windows.capture(), h.button.CoreWindow());
    h.windows.set_focus(h.panel.CoreWindow());
    h.dispatch();
    EXPECT_EQ(h.windows.capture(), nullptr);
    EXPECT_FALSE(h.pushed());
    // The pointer is still over the button, but the press ended with the focus, so this release
    // counts no click.
    h.release(inside);
    EXPECT_EQ(h.panel.clicks, 0);
}

TEST(ShadedPushButton, UnshadedButtonsDrawAFlatFaceWithEdgesAndNoFocusFrame)
{
    ButtonHost h(BS_PUSHBUTTON | WS_TABSTOP, false);
    ButtonHost shaded;
    auto const flat = h.paint(ODS_FOCUS);
    COLORREF const faceColour = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(at(flat, 3, 11), faceColour);
    // (5, 4) is where a shaded button with focus has its first dot.
    EXPECT_EQ(at(flat, 5, 4), faceColour);
    EXPECT_EQ(at(flat, 0, 0), at(shaded.paint(0), 0, 0));
    EXPECT_EQ(at(h.paint(ODS_SELECTED), 3, 11), faceColour);
}

TEST(ShadedPushButton, TheButtonStyleDecidesEdgesAndCaptionAlignment)
{
    struct Case {
        char const* name;
        DWORD style;
        bool edges;
        int captionLeft; // -1: centred
    };
    Case const cases[] = {
        { "push button", BS_PUSHBUTTON, true, -1 },
        { "left aligned", BS_PUSHBUTTON | BS_LEFT, true, 6 },
        { "check box", BS_AUTOCHECKBOX, false, -1 },
        { "push-like check box", BS_AUTOCHECKBOX | BS_PUSHLIKE, true, -1 },
    };
    ButtonHost reference;
    CRect const centred = box_of(reference.paint(0), GetSysColor(COLOR_BTNTEXT));
    for (Case const& c : cases) {
        ButtonHost h(c.style);
        // Creation turns the type into owner-draw, so edges and alignment have to follow the style
        // asked for, not the one the window now reports.
        EXPECT_EQ(h.button.GetStyle() & BS_TYPEMASK, BS_OWNERDRAW) << c.name;
        auto const painted = h.paint(0);
        // Edges are detected at the corner: without them the face bitmap's own pixel shows there.
        EXPECT_EQ(at(painted, 0, 0) != face(h.button.NormalFace(), 0, 0), c.edges) << c.name;
        CRect const caption = box_of(painted, GetSysColor(COLOR_BTNTEXT));
        if (c.captionLeft < 0) {
            EXPECT_EQ(caption, centred) << c.name;
        } else {
            // box_of scans from column 6, so the caption has to begin at column 6 or 7; a missing
            // caption would report 75 and fail.
            EXPECT_LE(caption.left, c.captionLeft + 1) << c.name;
        }
    }
}

TEST(ShadedPushButton, ACaptionFontOfItsOwnReplacesTheDefaultFont)
{
    ButtonHost h;
    CRect const before = box_of(h.paint(0), GetSysColor(COLOR_BTNTEXT));
    // Weight 700 is bold, so the glyphs should grow in both directions.
    ASSERT_TRUE(h.button.SetTextFont("宋体", 18, 700, 0, 0));
    CRect const larger = box_of(h.paint(0), GetSysColor(COLOR_BTNTEXT));
    EXPECT_GT(larger.Height(), before.Height());
    EXPECT_GT(larger.Width(), before.Width());
}
