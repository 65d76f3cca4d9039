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

struct PlotOptions {
    PlotSize size {};
    // The part of the drawing to show, world coordinates: the current view's window.
    // None shows the zoom extents (everything on shown layers, or the limits of an empty drawing).
    std::optional<db::Box2> window;
};

// "W" or "WxH" in whole pixels, 1 to max_picture_side each, as the --plot-size option takes it.
base::ErrorOr<PlotSize> parse_plot_size(std::string_view text);

}
