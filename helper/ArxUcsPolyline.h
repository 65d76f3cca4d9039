// A light-weight polyline redrawn in the plane of the current UCS, as a new polyline of no
// database: its extents and closest points are then the original's in UCS coordinates.
#pragma once

#include "host/sdk/AcDbObject.h"
#include "host/sdk/AcDbPolyline.h"

class ArxUcsPolyline {
public:
    // Fails for an id that is not a live light-weight polyline. The UCS turns in the world XY
    // plane, so bulges keep their value.
    static Acad::ErrorStatus Create(AcDbObjectId polylineId, AcDbObjectPointer<AcDbPolyline>& inUcs);
    // The polyline of segment `index` alone (0-based; the closing one of a closed polyline is last).
    static void Segment(AcDbPolyline const& polyline, unsigned int index, AcDbObjectPointer<AcDbPolyline>& segment);
    static unsigned int SegmentCount(AcDbPolyline const& polyline);
};
