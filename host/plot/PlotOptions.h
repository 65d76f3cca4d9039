// What a plot shows and how large its picture is.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/db/Box2.h"

#include <optional>
#include <string_view>

namespace plot {

// Pictures are at most this many pixels along either side.
constexpr int max_picture_side = 16384;

struct PlotSize {
    int width { 1600 };
    // None: from the width and the shown region's proportions.
    std::optional<int> height;
    constexpr bool operator==(PlotSize const&) const = default;
};

// A part of the drawing as a document window's view shows it: a box in the view's plane, which is
// the world XY plane turned by `twist` radians (the view's X axis), so that a view following a
// turned UCS plots as it is seen. A view of centre C, width W and height H is the box C ± (W/2, H/2).
struct PlotWindow {
    db::Box2 box;
    double twist { 0 };
};

// Colour prints every colour as on_paper makes it; Monochrome prints everything black.
enum class PlotStyle { Colour, Monochrome };

struct PlotOptions {
    PlotSize size {};
    // None shows the zoom extents (everything on shown layers, or the limits of an empty drawing).
    std::optional<PlotWindow> window;
    PlotStyle style { PlotStyle::Colour };
};

// "W" or "WxH" in whole pixels, 1 to max_picture_side each, as the --plot-size option takes it.
base::ErrorOr<PlotSize> parse_plot_size(std::string_view text);
// "colour" (also "color") or "monochrome" in any letter case, as the --plot-style option takes it.
base::ErrorOr<PlotStyle> parse_plot_style(std::string_view text);

}
