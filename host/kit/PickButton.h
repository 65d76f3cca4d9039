// The kit's pick button: an owner-drawn push button showing the standard pick-point image.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Dib.h"
#include "host/win/DrawItem.h"

namespace kit {

// The standard pick-point image, 16 x 16 pixels of 4 bits: an arrow onto a pick box, on the
// button face; greyed for a disabled button.
win::Dib pick_point_image(bool enabled);

// Paints the button the item describes: face, raised or (pressed) sunken edge, the image centred
// and moved by a pixel while pressed, and the focus frame.
base::ErrorOr<void> paint_pick_button(win::DrawItem const&, win::Dib const& image);

}
