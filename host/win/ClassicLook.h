// The classic look's shared pieces of control painting.
#pragma once

#include "host/win/DeviceContext.h"

#include <string_view>

namespace win {

// A caption in the button-text colour, or engraved (highlight under grey) when disabled.
void paint_label(DeviceContext&, std::string_view text, IntRect, unsigned format, bool enabled);
// A sunken field with a window-coloured (grey when disabled) inside; returns the inside.
IntRect paint_field(DeviceContext&, IntRect, bool enabled);
// The 13 x 13 box of a check box, ticked when checked is 1 and greyed when 2.
void paint_check_mark_box(DeviceContext&, IntPoint top_left, int checked, bool enabled);
// The 12 x 12 round box of a radio button, dotted when checked.
void paint_radio_mark(DeviceContext&, IntPoint top_left, bool checked, bool enabled);
// The raised button of a drop-down or scroll bar with a downward arrow.
void paint_arrow_button(DeviceContext&, IntRect, bool enabled);
// A vertical scroll bar with both arrows and, when it can scroll, a thumb.
void paint_vertical_scroll_bar(DeviceContext&, IntRect, bool can_scroll);

}
