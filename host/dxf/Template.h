// A new drawing as a CAD program starts one: from its metric template, read like any drawing.
#pragma once

#include "host/dxf/Loader.h"

namespace dxf {

// Millimetres (LUPREC 4, DIMZIN 8) on an A3 sheet, layer "0" current, the linetypes ByBlock,
// ByLayer and Continuous, text style and dimension style "Standard", model space and one paper
// layout, and the dictionaries of groups, layouts, multiline styles, plot settings and plot
// styles ("Normal"): complete, so that a save adds nothing.
LoadResult new_drawing();

}
