// Classic control pieces: labels, fields, check and radio marks, arrows and scroll bars.
#include "host/win/ClassicLook.h"

#include <cmath>

namespace win {

// Paints the pieces that controls share, using system colours and the device context's fills,
// edges and text. Each function works from its arguments alone, but paint_label() leaves its text
// colour and the transparent background mode set in the context. Disabled pieces differ by colour;
// a disabled label is also drawn twice, the highlight one pixel down and right first, so that the
// grey text lies on top.
void paint_label(DeviceContext& dc, std::string_view text, IntRect r, unsigned format, bool enabled)
{
    dc.set_background_mode(BackgroundMode::Transparent);
    if (enabled) {
        dc.set_text_color(system_color(SystemColor::ButtonText));
        dc.draw_text(text, r, format);
        return;
    }
    dc.set_text_color(system_color(SystemColor::ButtonHighlight));
    dc.draw_text(text, r.translated({ 1, 1 }), format);
    dc.set_text_color(system_color(SystemColor::GrayText));
    dc.draw_text(text, r, format);
}

IntRect paint_field(DeviceContext& dc, IntRect r, bool enabled)
{
    dc.draw_edge(r, Edge::Sunken);
    // Two pixels is the width of the two rings draw_edge() paints.
    IntRect const inside = r.inflated(-2);
    dc.fill_rect(inside, system_color(enabled ? SystemColor::Window : SystemColor::ButtonFace));
    return inside;
}

void paint_check_mark_box(DeviceContext& dc, IntPoint at, int checked, bool enabled)
{
    IntRect const box = IntRect::from_size(at, { 13, 13 });
    // The indeterminate state gets the grey inside even when the box is enabled.
    paint_field(dc, box, enabled && checked != 2);
    if (checked == 0)
        return;
    Color const ink = system_color(checked == 2 || !enabled ? SystemColor::GrayText : SystemColor::WindowText);
    // The tick: three pixels thick, down from the left then up to the right.
    for (int i = 0; i < 7; ++i) {
        // For i from 0 to 6 the middle row of the stroke is 5, 6, 7, 8, 7, 6, 5.
        int const y = i < 3 ? 5 + i : 9 - (i - 2);
        for (int t = 0; t < 3; ++t)
            dc.set_pixel({ at.x + 3 + i, at.y + y + t - 1 }, ink);
    }
}

void paint_radio_mark(DeviceContext& dc, IntPoint at, bool checked, bool enabled)
{
    Color const inside = system_color(enabled ? SystemColor::Window : SystemColor::ButtonFace);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The centre of 12 pixels lies between pixels 5 and 6, hence 5.5.
            double const dx = x - 5.5, dy = y - 5.5;
            double const d = std::hypot(dx, dy);
            // Pixels beyond the circle are left alone, so the corners show the background: (0, 0)
            // is about 7.8 away.
            if (d > 6.0)
                continue;
            bool const upper_left = dx + dy < 0;
            Color c = inside;
            if (d > 5.0)
                c = system_color(upper_left ? SystemColor::ButtonShadow : SystemColor::ButtonHighlight);
            else if (d > 4.0)
                c = system_color(upper_left ? SystemColor::ButtonDarkShadow : SystemColor::ButtonLight);
            else if (checked && d < 2.0)
                c = system_color(enabled ? SystemColor::WindowText : SystemColor::GrayText);
            dc.set_pixel({ at.x + x, at.y + y }, c);
        }
    }
}

void paint_arrow_button(DeviceContext& dc, IntRect r, bool enabled)
{
    dc.fill_rect(r, system_color(SystemColor::ButtonFace));
    dc.draw_edge(r, Edge::Raised);
    IntPoint const c = r.center();
    Color const ink = system_color(enabled ? SystemColor::ButtonText : SystemColor::GrayText);
    // The rows are 7, 5, 3 and 1 pixels wide, so the arrow points down.
    for (int row = 0; row < 4; ++row)
        dc.fill_rect({ c.x - 3 + row, c.y - 1 + row, c.x + 4 - row, c.y + row }, ink);
}

void paint_vertical_scroll_bar(DeviceContext& dc, IntRect r, bool can_scroll)
{
    dc.fill_rect(r, system_color(SystemColor::ButtonLight));
    // Arrows are square until the bar is too short for two; at 16 x 20 each is 10 high and they
    // meet without overlapping.
    int const arrow = std::min(r.width(), r.height() / 2);
    IntRect const up { r.left, r.top, r.right, r.top + arrow };
    IntRect const down { r.left, r.bottom - arrow, r.right, r.bottom };
    paint_arrow_button(dc, down, can_scroll);
    dc.fill_rect(up, system_color(SystemColor::ButtonFace));
    dc.draw_edge(up, Edge::Raised);
    IntPoint const c = up.center();
    Color const ink = system_color(can_scroll ? SystemColor::ButtonText : SystemColor::GrayText);
    for (int row = 0; row < 4; ++row)
        dc.fill_rect({ c.x - row, c.y - 2 + row, c.x + 1 + row, c.y - 1 + row }, ink);
    // The thumb appears only if it leaves some track free: with 16-pixel arrows the bar must be
    // over 48 high. It has a fixed size and sits right under the upper arrow, as no scroll
    // position is passed in.
    if (can_scroll && r.height() > 3 * arrow) {
        IntRect const thumb { r.left, up.bottom, r.right, up.bottom + arrow };
        dc.fill_rect(thumb, system_color(SystemColor::ButtonFace));
        dc.draw_edge(thumb, Edge::Raised);
    }
}

}
