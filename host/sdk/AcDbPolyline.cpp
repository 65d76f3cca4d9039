// Light-weight polylines over the core's polyline entity.
#include "host/sdk/AcDbPolyline.h"

#include "host/sdk/Internals.h"

#include "host/db/ClosestPoint.h"
#include "host/db/LwPolyline.h"

// Reads and edits a polyline directly in its core entity; this class keeps no copy of the
// vertices, so a change shows in the next read through any view. Setters run inside change(),
// which tests write access before the edit looks at its arguments: a bad index on a read-only
// polyline gives eNotOpenForWrite, not eInvalidIndex. Getters fill their out parameter only on
// success.
AcDbPolyline::AcDbPolyline()
    : AcDbCurve(std::make_unique<db::LwPolyline>())
{
}

db::LwPolyline& AcDbPolyline::core() const
{
    // The cast is unchecked. It holds because the constructor makes a db::LwPolyline, and a view
    // must be attached to an entity of that type.
    return static_cast<db::LwPolyline&>(coreEntity());
}

unsigned int AcDbPolyline::numVerts() const
{
    return static_cast<unsigned int>(core().vertices.size());
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, AcGePoint2d const& point, double bulge, double startWidth, double endWidth)
{
    return change([&] {
        // The one index check that lets the vertex count itself through, since that is the append
        // position: with 3 vertices, 3 appends and 4 is refused.
        if (index > numVerts())
            return Acad::eInvalidIndex;
        // Negative widths, such as the default -1, are stored as 0, so the core never gets the
        // negative value itself.
        db::LwVertex vertex { sdk::toCore(point), bulge, std::max(startWidth, 0.0), std::max(endWidth, 0.0) };
        core().vertices.insert(core().vertices.begin() + index, vertex);
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    return change([&] {
        // The last remaining vertex may be removed too; the polyline is then empty, which
        // getClosestPointTo has to handle.
        if (!hasVertex(index))
            return Acad::eInvalidIndex;
        core().vertices.erase(core().vertices.begin() + index);
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    point = sdk::fromCore(core().vertices[index].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    // Vertices are stored in the plane only; the third coordinate is the one elevation shared by
    // the whole polyline.
    base::Point2 const vertex = core().vertices[index].point;
    point = AcGePoint3d(vertex.x, vertex.y, core().elevation);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, AcGePoint2d const& point)
{
    return change([&] {
        if (!hasVertex(index))
            return Acad::eInvalidIndex;
        core().vertices[index].point = sdk::toCore(point);
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    if (!hasVertex(index))
        return Acad::eInvalidIndex;
    bulge = core().vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    return change([&] {
        if (!hasVertex(index))
            return Acad::eInvalidIndex;
        core().vertices[index].bulge = bulge;
        return Acad::eOk;
    });
}

bool AcDbPolyline::isClosed() const { return core().closed; }

Acad::ErrorStatus AcDbPolyline::setClosed(bool closed)
{
    return change([&] {
        core().closed = closed;
    });
}

double AcDbPolyline::getConstantWidth() const { return core().constant_width; }

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width)
{
    return change([&] {
        // A width of 0 is accepted; a negative one is refused before anything changes.
        if (width < 0)
            return Acad::eInvalidInput;
        core().constant_width = width;
        return Acad::eOk;
    });
}

double AcDbPolyline::elevation() const { return core().elevation; }

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation)
{
    return change([&] {
        core().elevation = elevation;
    });
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const
{
    // Without vertices there is no nearest point to give, so this test has to come before the
    // search.
    if (core().vertices.empty())
        return Acad::eDegenerateGeometry;
    // The search runs in the plane and ignores the given z. For a polyline at elevation 5, a point
    // at z 50 gets the same answer as one at z 0, and the result has z 5.
    base::Point2 const nearest = db::closest_point_on_polyline(core(), { givenPoint.x, givenPoint.y });
    pointOnCurve = AcGePoint3d(nearest.x, nearest.y, core().elevation);
    return Acad::eOk;
}
