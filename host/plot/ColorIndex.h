// The drawing colour index: the standard 256-entry palette and how its colours show on white paper.
#pragma once

#include "host/base/Rgb.h"

namespace plot {

using base::Rgb;

// The palette colour of an index 1..255; VERIFY fails outside that range
// (0 ByBlock and 256 ByLayer are resolved before a colour is looked up).
Rgb color_index_rgb(int index);

// The colour an index prints in on white paper: as the palette, except 7,
// which is white on a dark screen and black on paper.
Rgb paper_rgb(int index);

}
