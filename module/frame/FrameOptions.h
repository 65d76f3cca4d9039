// What the frame dialog hands to the frame drawing when the user confirms.
#pragma once

#include "host/sdk/AcGePoint2d.h"

#include <string>

struct FrameOptions {
    double length { 0 }; // the sheet's long side, mm
    double width { 0 };  // the sheet's short side, mm
    int landscape { 1 }; // 1: the length runs along the UCS X axis; 0: along its Y axis
    int titleOn { 0 };
    int countersignOn { 0 };
    std::string titleBlock;       // file name in the title-bar folder, may be empty
    std::string countersignBlock; // file name in the countersign-bar folder, may be empty
    AcGePoint2d basePoint;        // world x and y of the sheet's lower left corner
};
