// Fitting by the tighter of the two scales keeps the whole region in view whatever size was asked for.
#include "host/plot/PictureFrame.h"

#include "host/base/Verify.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// A width of 800 gives 8 pixels; widths below 200 give 1.
int margin_for(int width) { return std::max(1, width / 100); }

}

PictureFrame PictureFrame::fit(db::Box2 region, double twist, PlotSize size)
{
    VERIFY(!region.is_empty());
    base::Point2 const centre = region.centre();
    // Keeps the divisions below from dividing by zero, as for a single point or a level line.
    double const region_width = region.width() > 0 ? region.width() : 1;
    double const region_height = region.height() > 0 ? region.height() : 1;

    int const margin = margin_for(size.width);
    double const usable_width = std::max(1, size.width - 2 * margin);
    int height = 0;
    if (size.height) {
        height = *size.height;
    } else {
        // The margins are taken off and put back: a 200 by 100 region at width 1000 has margin 10,
        // so 980 * 100 / 200 + 20 gives 510.
        double const proportional = std::round(usable_width * region_height / region_width) + 2 * margin;
        // Clamped while still a double, as a very tall, thin region could exceed what an int
        // holds.
        height = static_cast<int>(std::clamp(proportional, 1.0, static_cast<double>(max_picture_side)));
    }
    double const usable_height = std::max(1, height - 2 * margin);
    double const scale = std::min(usable_width / region_width, usable_height / region_height);

    PictureFrame frame;
    frame.width = size.width;
    frame.height = height;
    frame.scale = scale;
    // Puts the region's centre at the picture's middle; the negative y scale turns the upward axis
    // downwards.
    db::Affine2 const fitted { scale, 0, 0, -scale, size.width / 2.0 - centre.x * scale, height / 2.0 + centre.y * scale };
    double const c = std::cos(twist), s = std::sin(twist);
    db::Affine2 const world_to_view { c, -s, s, c, 0, 0 };
    // The turn comes first, because the region and its centre are given in the turned plane.
    frame.to_pixels = fitted.after(world_to_view);
    return frame;
}

}
