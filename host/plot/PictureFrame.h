// The picture a plot draws into: its size in pixels and the map from drawing coordinates onto it.
#pragma once

#include "host/db/BlockTransform.h"
#include "host/db/Box2.h"
#include "host/plot/PlotOptions.h"

namespace plot {

// The region is centred and scaled alike in x and y to fill the picture less a margin of a
// hundredth of the width (at least one pixel) on every side. Without a given height the picture
// takes the region's proportions, up to max_picture_side. Pixel y runs downwards.
struct PictureFrame {
    int width { 0 };
    int height { 0 };
    // Pixels per drawing unit.
    double scale { 0 };
    db::Affine2 to_pixels {};

    // The region is a box in the plane turned by `twist` radians from world X; it must not be
    // empty, and a dimension without extent counts as one unit around its centre.
    static PictureFrame fit(db::Box2 region, double twist, PlotSize size);
};

}
