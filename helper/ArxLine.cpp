// Lines, and probing a frame along one row or column of the current UCS.
#include "helper/ArxLine.h"

#include "helper/ArxDrawing.h"
#include "helper/ArxTransClass.h"

#include "host/sdk/AcDbLine.h"
#include "host/sdk/AcDbPolyline.h"

#include <algorithm>

namespace {

// The UCS coordinate by which the crossings are ordered.
enum class Axis {
    X,
    Y,
};

// Shared by the row and column probes, which differ only in order. The outputs are written at the
// very end, after from and to have been read, so every early return leaves them as they were.
int FrameCrossings(AcGePoint3d const& from, AcGePoint3d const& to, AcDbObjectId frameId, Axis order, AcGePoint3d& first, AcGePoint3d& last)
{
    AcDbObjectPointer<AcDbPolyline> frame(frameId, AcDb::kForRead);
    if (frame.openStatus() != Acad::eOk)
        return 0;
    AcDbObjectPointer<AcDbLine> probe;
    // Both ends are put at world z 0. The probe serves the intersection alone and is never added
    // to the drawing.
    probe.create(AcGePoint3d(from.x, from.y, 0), AcGePoint3d(to.x, to.y, 0));
    AcGePoint3dArray crossings;
    // kExtendArg lengthens the probe, not the frame: a probe from x 10 to 20 still meets frame
    // sides at x 0 and 100.
    if (frame->intersectWith(probe, AcDb::kExtendArg, crossings) != Acad::eOk || crossings.length() < 2)
        return 0;
    // Flattening the probe lost the caller's height, so each crossing is given the UCS height of
    // from.
    double const z = ArxTransClass::Arx_WcsToUcsPoint(from).z;
    AcGePoint3dArray alongProbe;
    for (AcGePoint3d const& crossing : crossings) {
        AcGePoint3d inUcs = ArxTransClass::Arx_WcsToUcsPoint(crossing);
        inUcs.z = z;
        alongProbe.append(inUcs);
    }
    // Ordering happens in the UCS because a rotated UCS can order points differently from the
    // world. Crossings at UCS x 12, 3 and 7 give 3 as first and 12 as last; the one between is
    // ignored.
    auto const [lowest, highest] = std::ranges::minmax(alongProbe, {}, [order](AcGePoint3d const& p) { return order == Axis::X ? p.x : p.y; });
    first = ArxTransClass::Arx_UcsToWcsPoint(lowest);
    last = ArxTransClass::Arx_UcsToWcsPoint(highest);
    return 1;
}

}

AcDbObjectId ArxLine::Arx_CreateLine(AcGePoint3d const& start, AcGePoint3d const& end, int colorIndex, AcDb::LineWeight lineWeight)
{
    AcDbObjectPointer<AcDbLine> line;
    line.create(start, end);
    // The properties are set before the line joins the drawing, so a refused colour or line weight
    // leaves nothing behind in model space.
    if (line->setColorIndex(colorIndex) != Acad::eOk || line->setLineWeight(lineWeight) != Acad::eOk)
        return AcDbObjectId::kNull;
    return ArxDrawing::AppendToModelSpace(line);
}

int ArxLine::Arx_GetLineSEPoint(AcDbObjectId lineId, AcGePoint3d& start, AcGePoint3d& end)
{
    AcDbObjectPointer<AcDbLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk)
        return 0;
    start = ArxTransClass::Arx_WcsToUcsPoint(line->startPoint());
    end = ArxTransClass::Arx_WcsToUcsPoint(line->endPoint());
    return 1;
}

int ArxLine::Arx_GetintersectPtOfLineX(AcGePoint3d const& from, AcGePoint3d const& to, AcDbObjectId frameId, AcGePoint3d& first, AcGePoint3d& last)
{
    return FrameCrossings(from, to, frameId, Axis::X, first, last);
}

int ArxLine::Arx_GetintersectPtOfLineY(AcGePoint3d const& from, AcGePoint3d const& to, AcDbObjectId frameId, AcGePoint3d& first, AcGePoint3d& last)
{
    return FrameCrossings(from, to, frameId, Axis::Y, first, last);
}
