// A named view: the part of the drawing a viewport shows.
#pragma once

#include "host/sdk/AcDbSymbolTableRecord.h"
#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/AcGeVector3d.h"

namespace db {
class ViewRecord;
}

class AcDbViewTableRecord : public AcDbSymbolTableRecord {
public:
    AcDbViewTableRecord();

    // Display coordinates.
    AcGePoint2d centerPoint() const;
    Acad::ErrorStatus setCenterPoint(AcGePoint2d const& center);
    // Drawing units; eInvalidInput unless positive.
    double height() const;
    Acad::ErrorStatus setHeight(double height);
    double width() const;
    Acad::ErrorStatus setWidth(double width);
    // World coordinates.
    AcGePoint3d target() const;
    Acad::ErrorStatus setTarget(AcGePoint3d const& target);
    // From the target towards the viewer.
    AcGeVector3d viewDirection() const;
    Acad::ErrorStatus setViewDirection(AcGeVector3d const& direction);
    // Radians.
    double viewTwist() const;
    Acad::ErrorStatus setViewTwist(double twist);

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbViewTableRecord(View) { }
    db::ViewRecord& core() const;
};
