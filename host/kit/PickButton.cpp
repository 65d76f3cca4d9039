// The pick-point image drawn by code, and the pick button's painting.
#include "host/kit/PickButton.h"

#include "host/win/DeviceContext.h"

#include <array>

namespace kit {

namespace {

// '#' outline, '.' inside, ' ' face; the arrow's tip touches the pick box's corner.
constexpr std::array<char const*, 16> pick_point_rows {
    "                ",
    " #              ",
    " ##             ",
    " #.#            ",
    " #..#           ",
    " #...#          ",
    " #....#         ",
    " #.....#        ",
    " #..####        ",
    " #.#   #####    ",
    " ##    #   #    ",
    " #     #   #    ",
    "       #   #    ",
    "       #####    ",
    "                ",
    "                ",
};

}

// Palette index 0 is the face, 1 the outline and 2 the inside. The system colours are read once
// here, so an image made before a change of colours keeps the old ones.
win::Dib pick_point_image(bool enabled)
{
    win::Dib image = win::Dib::create(16, 16, 4).release_value();
    auto entry = [](win::Color c) { return win::PaletteEntry { c.blue, c.green, c.red, 0 }; };
    image.palette()[0] = entry(win::system_color(win::SystemColor::ButtonFace));
    image.palette()[1] = entry(win::system_color(enabled ? win::SystemColor::ButtonText : win::SystemColor::GrayText));
    // A disabled arrow is filled with the face colour, which leaves only its grey outline to be
    // seen.
    image.palette()[2] = entry(win::system_color(enabled ? win::SystemColor::Window : win::SystemColor::ButtonFace));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            char const c = pick_point_rows[std::size_t(y)][x];
            // The row " #.#" starts with the indexes 0, 1, 2, 1; any character other than '#' and
            // '.' counts as face.
            image.set_index(x, y, c == '#' ? 1 : c == '.' ? 2 : 0);
        }
    }
    return image;
}

base::ErrorOr<void> paint_pick_button(win::DrawItem const& item, win::Dib const& image)
{
    using namespace win;
    DeviceContext& dc = *item.dc;
    IntRect const r = item.rect;
    bool const pressed = item.state & owner_draw::state_selected;
    dc.fill_rect(r, system_color(SystemColor::ButtonFace));
    dc.draw_edge(r, pressed ? Edge::Sunken : Edge::Raised);
    // Integer halves: a 16 pixel image in a 75 pixel button starts 29 pixels in, with 30 left on
    // its right.
    IntPoint at { r.left + (r.width() - image.width()) / 2, r.top + (r.height() - image.height()) / 2 };
    if (pressed)
        at = at + IntPoint { 1, 1 };
    IntRect const whole { 0, 0, image.width(), image.height() };
    // Source and target have the same size, so nothing is scaled. A failure returns from here,
    // before the focus frame is drawn.
    TRY(dc.stretch_dib(whole.translated(at), whole, image.view()));
    if (item.state & owner_draw::state_focus)
        dc.draw_focus_rect(r.inflated(-3));
    return {};
}

}
