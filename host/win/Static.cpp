// Static controls' pictures and their classic painting.
#include "host/win/Static.h"

#include "host/win/ClassicLook.h"

#include <utility>

namespace win {

// Paints labels, pictures and etched lines from the type bits of the style. set_bitmap swaps the
// picture, may resize the control to it and asks for a repaint, and paint then reads the stored
// bitmap or text. Types without a branch of their own are painted as left-aligned labels.
Static::Static(WindowSystem& system, std::string text, std::uint32_t style, int id)
    : Window(system, "Static", style, id)
{
    store_text(std::move(text));
}

Icon Static::set_bitmap(Icon bitmap)
{
    // Clearing the picture leaves the size alone; otherwise the top left corner stays and the
    // other edges move.
    if (bitmap && !(style() & static_style::center_image)) {
        IntRect const r = rect();
        set_rect(IntRect::from_size(r.top_left(), bitmap->size()));
    }
    invalidate();
    // Hands the previous picture back to the caller, empty if there was none.
    return std::exchange(m_bitmap, std::move(bitmap));
}

void Static::paint(DeviceContext& dc)
{
    IntRect const client = client_rect();
    switch (type()) {
    case static_style::bitmap:
        if (m_bitmap) {
            IntPoint at {};
            // A picture larger than the control gets a negative offset, so its middle part shows.
            if (style() & static_style::center_image)
                at = { (client.width() - m_bitmap->width()) / 2, (client.height() - m_bitmap->height()) / 2 };
            dc.draw_bitmap(at, *m_bitmap);
        }
        return;
    case static_style::etched_horizontal:
        // A dark row above a light one makes the line look engraved.
        dc.fill_rect({ client.left, client.top, client.right, client.top + 1 }, system_color(SystemColor::ButtonShadow));
        dc.fill_rect({ client.left, client.top + 1, client.right, client.top + 2 }, system_color(SystemColor::ButtonHighlight));
        return;
    case static_style::etched_vertical:
        dc.fill_rect({ client.left, client.top, client.left + 1, client.bottom }, system_color(SystemColor::ButtonShadow));
        dc.fill_rect({ client.left + 1, client.top, client.left + 2, client.bottom }, system_color(SystemColor::ButtonHighlight));
        return;
    case static_style::etched_frame:
        dc.draw_edge(client, Edge::Etched);
        return;
    default:
        break;
    }
    unsigned format = type() == static_style::center ? text_format::center : type() == static_style::right ? text_format::right : text_format::left;
    // Centred text has to be a single line, because paint_text applies vcenter only to single
    // lines.
    format |= (style() & static_style::center_image) ? text_format::single_line | text_format::vcenter : text_format::word_break;
    format |= (style() & static_style::no_prefix) ? text_format::no_prefix : 0;
    paint_label(dc, text(), client, format, is_enabled());
}

}
