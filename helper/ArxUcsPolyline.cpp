// Polyline copies in UCS coordinates, vertex by vertex with their bulges.
#include "helper/ArxUcsPolyline.h"

#include "helper/ArxTransClass.h"

namespace {

// Builds new polylines from an existing one: the whole of it moved into UCS coordinates, or one
// segment cut out as two vertices. The segment count gives the range of valid segment indexes, 0
// to count - 1. Vertices are appended in order, which keeps each bulge with the vertex its arc
// starts from.
void AddVertex(AcDbPolyline const& from, unsigned int index, AcDbPolyline& to, bool withBulge)
{
    AcGePoint2d point;
    double bulge = 0;
    from.getPointAt(index, point);
    if (withBulge)
        from.getBulgeAt(index, bulge);
    to.addVertexAt(to.numVerts(), point, bulge);
}

}

Acad::ErrorStatus ArxUcsPolyline::Create(AcDbObjectId polylineId, AcDbObjectPointer<AcDbPolyline>& inUcs)
{
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk)
        return polyline.openStatus();
    inUcs.create();
    for (unsigned int index = 0; index < polyline->numVerts(); ++index) {
        AcGePoint3d world;
        double bulge = 0;
        polyline->getPointAt(index, world);
        polyline->getBulgeAt(index, bulge);
        AcGePoint3d const ucs = ArxTransClass::Arx_WcsToUcsPoint(world);
        inUcs->addVertexAt(index, { ucs.x, ucs.y }, bulge);
    }
    return inUcs->setClosed(polyline->isClosed());
}

void ArxUcsPolyline::Segment(AcDbPolyline const& polyline, unsigned int index, AcDbObjectPointer<AcDbPolyline>& segment)
{
    segment.create();
    AddVertex(polyline, index, *segment, true);
    // The modulo leads the closing segment back to the start: with 4 vertices, index 3 joins
    // vertices 3 and 0. No arc starts at the end vertex, so its bulge stays 0.
    AddVertex(polyline, (index + 1) % polyline.numVerts(), *segment, false);
}

unsigned int ArxUcsPolyline::SegmentCount(AcDbPolyline const& polyline)
{
    unsigned int const count = polyline.numVerts();
    return count < 2 ? 0 : polyline.isClosed() ? count : count - 1;
}
