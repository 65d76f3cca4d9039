// Light-weight polylines: made in model space, read back in the current UCS.
#include "helper/ArxPolyline.h"

#include "helper/ArxDrawing.h"
#include "helper/ArxTransClass.h"
#include "helper/ArxUcsPolyline.h"

#include "host/sdk/AcDbExtents.h"

AcDbObjectId ArxPolyline::Arx_CreatePolyine(AcGePoint2dArray points, double elevation, double constantWidth, std::string const& layerName, int closed)
{
    AcDbObjectId const layerId = ArxDrawing::EnsureLayer(layerName, 7);
    if (points.length() < 2 || layerId.isNull())
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbPolyline> polyline;
    polyline.create();
    // Inserting at the current vertex count appends, which keeps the vertices in the order of the
    // points.
    for (AcGePoint2d const& point : points)
        polyline->addVertexAt(polyline->numVerts(), point);
    // The polyline is added to model space only after all four settings are accepted; a refused
    // width, for instance, leaves no half-made entity in the drawing.
    if (polyline->setElevation(elevation) != Acad::eOk || polyline->setConstantWidth(constantWidth) != Acad::eOk
        || polyline->setClosed(closed != 0) != Acad::eOk || polyline->setLayer(layerId) != Acad::eOk)
        return AcDbObjectId::kNull;
    return ArxDrawing::AppendToModelSpace(polyline);
}

int ArxPolyline::Arx_TakeAllPLinePtArr(AcDbObjectId polylineId, AcGePoint3dArray& vertices)
{
    // Emptied before the polyline is opened, so a bad id leaves an empty array, not old vertices.
    vertices.removeAll();
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk)
        return 0;
    for (unsigned int index = 0; index < polyline->numVerts(); ++index) {
        AcGePoint3d vertex;
        polyline->getPointAt(index, vertex);
        vertices.append(ArxTransClass::Arx_WcsToUcsPoint(vertex));
    }
    return 1;
}

// Works on a copy of the polyline in UCS coordinates and measures the point's distance to one
// segment at a time. The first segment within tolerance wins, so a point on the vertex shared by
// segments 1 and 2 gives 1.
int ArxPolyline::Arx_JudgeptOn2dPline(AcDbObjectId polylineId, AcGePoint3d const& point)
{
    AcDbObjectPointer<AcDbPolyline> inUcs;
    AcDbExtents extents;
    if (ArxUcsPolyline::Create(polylineId, inUcs) != Acad::eOk || inUcs->getGeomExtents(extents) != Acad::eOk)
        return 0;
    // Scales with the diagonal of the extents: a shape 300 by 400 has a diagonal of 500 and a
    // tolerance of 0.0005.
    double const tolerance = 1e-6 * extents.minPoint().distanceTo(extents.maxPoint());
    AcGePoint3d onPlane = ArxTransClass::Arx_WcsToUcsPoint(point);
    // The point's UCS height is dropped, so it has no influence on the distance.
    onPlane.z = 0;
    for (unsigned int index = 0; index < ArxUcsPolyline::SegmentCount(*inUcs); ++index) {
        AcDbObjectPointer<AcDbPolyline> segment;
        ArxUcsPolyline::Segment(*inUcs, index, segment);
        AcGePoint3d closest;
        // Numbering from 1 leaves 0 free to mean that no segment holds the point.
        if (segment->getClosestPointTo(onPlane, closest) == Acad::eOk && closest.distanceTo(onPlane) <= tolerance)
            return static_cast<int>(index) + 1;
    }
    return 0;
}

int ArxPolyline::Arx_getPLinePointOfLBRT(AcDbObjectId polylineId, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight)
{
    AcDbObjectPointer<AcDbPolyline> inUcs;
    AcDbExtents extents;
    if (ArxUcsPolyline::Create(polylineId, inUcs) != Acad::eOk || inUcs->getGeomExtents(extents) != Acad::eOk)
        return 0;
    // The corners are taken at UCS height 0 and turned into world points one by one. In a rotated
    // UCS the world points need not be the lower-left and upper-right of a world box; convert them
    // back before using them as minimum and maximum.
    lowerLeft = ArxTransClass::Arx_UcsToWcsPoint({ extents.minPoint().x, extents.minPoint().y, 0 });
    upperRight = ArxTransClass::Arx_UcsToWcsPoint({ extents.maxPoint().x, extents.maxPoint().y, 0 });
    return 1;
}
