// Where a frame's lines and title blocks go: the sheet edge, the inner frame inside its margins
// and the two insertion points, all in world coordinates, turned with the UCS X axis.
#pragma once

#include "host/sdk/AcGePoint2d.h"

#include <array>

// The binding margin, on the left of a landscape sheet and at the top of a portrait one.
inline constexpr double kBindingMargin = 25;
// The right angle as the frame has always turned the landscape countersign bar, so that its
// stored rotation stays the same.
inline constexpr double kRightAngle = 1.5707963;

struct BlockPlacement {
    AcGePoint2d position;
    double rotation; // radians
};

struct FrameGeometry {
    std::array<AcGePoint2d, 4> sheetEdge;
    std::array<AcGePoint2d, 4> innerFrame;
    BlockPlacement titleBar;       // the inner frame's lower right corner
    BlockPlacement countersignBar; // upper left (landscape) or upper right (portrait)
};

// The margin on the three sides without binding: 10 mm, 5 mm on a sheet up to 507 mm long.
double OuterMargin(double length);

// length and width in mm; landscape 1 lays the length along the X axis at xAngle (radians from
// the world X axis), 0 along the Y axis. base is the sheet's lower left corner.
FrameGeometry LayOutFrame(double length, double width, int landscape, AcGePoint2d const& base, double xAngle);
