// A named user coordinate system: origin and axes in world coordinates.
#pragma once

#include "host/sdk/AcDbSymbolTableRecord.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/AcGeVector3d.h"

namespace db {
class UcsRecord;
}

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
public:
    // The world system until set.
    AcDbUCSTableRecord();

    AcGePoint3d origin() const;
    Acad::ErrorStatus setOrigin(AcGePoint3d const& origin);
    AcGeVector3d xAxis() const;
    AcGeVector3d yAxis() const;
    // Unit vectors, at right angles to each other once both are set; an axis that is not of
    // unit length is eInvalidInput.
    Acad::ErrorStatus setXAxis(AcGeVector3d const& axis);
    Acad::ErrorStatus setYAxis(AcGeVector3d const& axis);

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbUCSTableRecord(View) { }
    db::UcsRecord& core() const;
};
