// Where a frame's lines and title blocks go: the sheet edge, the inner frame inside its margins
// and the two insertion points, all in world coordinates, turned with the UCS X axis.
#pragma once

#include "host/sdk/AcGePoint2d.h"

#include <array>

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

// length and width in mm; landscape 1 lays the length along the X axis at xAngle (radians from
// the world X axis), 0 along the Y axis. base is the sheet's lower left corner. The binding
// margin is 25 mm, on the left of a landscape sheet and at the top of a portrait one; the other
// three are 10 mm, 5 mm on a sheet up to 507 mm long.
FrameGeometry LayOutFrame(double length, double width, int landscape, AcGePoint2d const& base, double xAngle);
