// Lines: creating them, reading their ends, and probing a frame polyline along a grid row or column.
#pragma once

#include "host/sdk/AcDb.h"
#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint3d.h"

class ArxLine {
public:
    // A line in model space on the current layer, from start to end (world coordinates).
    static AcDbObjectId Arx_CreateLine(AcGePoint3d const& start, AcGePoint3d const& end, int colorIndex, AcDb::LineWeight lineWeight);
    // The ends in the current UCS, so that a segment's direction is measured in the same frame as
    // a picked direction. 0 for an id that is not a live line.
    static int Arx_GetLineSEPoint(AcDbObjectId lineId, AcGePoint3d& start, AcGePoint3d& end);
    // The infinite line through from and to (world points on one row of the current UCS) crossed
    // with the frame polyline, bulges included: the first and the last crossing, the one with the
    // smaller UCS x first, as world points. 0, with both unchanged, for fewer than two crossings.
    static int Arx_GetintersectPtOfLineX(AcGePoint3d const& from, AcGePoint3d const& to, AcDbObjectId frameId, AcGePoint3d& first, AcGePoint3d& last);
    // The same along a column of the current UCS, the crossing with the smaller UCS y first.
    static int Arx_GetintersectPtOfLineY(AcGePoint3d const& from, AcGePoint3d const& to, AcDbObjectId frameId, AcGePoint3d& first, AcGePoint3d& last);
};
