// The drawing colour index: the standard 256-entry palette and how its colours show on white paper.
#pragma once

#include "host/base/Rgb.h"

namespace plot {

using base::Rgb;

// The palette colour of an index 1..255; VERIFY fails outside that range
// (0 ByBlock and 256 ByLayer are resolved before a colour is looked up).
Rgb color_index_rgb(int index);

// Colours lighter than this luma (0.299 R + 0.587 G + 0.114 B, of 1) vanish on white paper.
constexpr double max_paper_luma = 0.5;

// A colour as a plotter puts it on white paper: one lighter than max_paper_luma is scaled down
// to that luma, all channels alike, so that it keeps its hue and saturation; darker ones stay.
Rgb on_paper(Rgb rgb);

// The colour an index prints in on white paper: 7, white on a dark screen, is black; the others
// are their palette colours on_paper, so yellow 2, the light greys and the pale hues print darker.
Rgb paper_rgb(int index);

}
