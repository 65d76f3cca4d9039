// Light-weight polylines: creating them, their vertices, their segments and their extents.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"

#include <string>

class ArxPolyline {
public:
    // A polyline in model space through the world points, at the elevation and with the constant
    // width (drawing units), on the layer (created with colour 7 when missing); closed when
    // closed is non-zero. Null for fewer than two points or a layer name the table refuses.
    static AcDbObjectId Arx_CreatePolyine(AcGePoint2dArray points, double elevation, double constantWidth, std::string const& layerName, int closed);
    // Replaces the array's contents with the vertices in order, in the current UCS.
    // 0 for an id that is not a live polyline.
    static int Arx_TakeAllPLinePtArr(AcDbObjectId polylineId, AcGePoint3dArray& vertices);
    // The 1-based number of the segment that holds the world point (the closing segment of a
    // closed polyline is the last), within 1e-6 of the polyline's size; 0 when no segment does.
    static int Arx_JudgeptOn2dPline(AcDbObjectId polylineId, AcGePoint3d const& point);
    // World points whose UCS images are the lower-left and upper-right corners of the polyline's
    // extents in the current UCS, arcs included. 0 for an id that is not a live polyline.
    static int Arx_getPLinePointOfLBRT(AcDbObjectId polylineId, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
};
