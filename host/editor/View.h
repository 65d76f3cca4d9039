// The part of the drawing a document window shows.
#pragma once

#include "host/base/Geometry.h"

namespace editor {

struct View {
    // In the view's own plane: world XY turned by twist (the plan view of the current UCS when following it).
    base::Point2 centre { 210, 148.5 };
    double height { 297 };  // drawing units
    double twist { 0 };     // radians from world X to the view's X axis
    int pixel_width { 1280 };
    int pixel_height { 800 };

    double width() const { return height * pixel_width / pixel_height; }
    double units_per_pixel() const { return height / pixel_height; }
    // The view's frame in world coordinates: origin at world 0,0, X axis turned by twist.
    base::Frame frame() const { return base::Frame::planar({ 0, 0 }, twist); }
};

}
