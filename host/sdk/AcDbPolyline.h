// A light-weight polyline: plane vertices with bulges, open or closed.
#pragma once

#include "host/sdk/AcDbEntity.h"
#include "host/sdk/AcGePoint2d.h"

namespace db {
class LwPolyline;
}

class AcDbPolyline : public AcDbCurve {
public:
    AcDbPolyline();

    unsigned int numVerts() const;
    // Inserts before the vertex at index; index numVerts() appends. Widths below 0 keep the
    // constant width. eInvalidIndex beyond the end.
    Acad::ErrorStatus addVertexAt(unsigned int index, AcGePoint2d const& point, double bulge = 0, double startWidth = -1, double endWidth = -1);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // eInvalidIndex for an index outside the vertices.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    // The vertex at the polyline's elevation.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned int index, AcGePoint2d const& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);

    bool isClosed() const;
    Acad::ErrorStatus setClosed(bool closed);
    double getConstantWidth() const;
    Acad::ErrorStatus setConstantWidth(double width);
    double elevation() const;
    Acad::ErrorStatus setElevation(double elevation);

    // Over all segments, bulged ones as arcs; eDegenerateGeometry for a polyline without vertices.
    Acad::ErrorStatus getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const override;

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbPolyline(View) { }
    db::LwPolyline& core() const;
    bool hasVertex(unsigned int index) const { return index < numVerts(); }
};
