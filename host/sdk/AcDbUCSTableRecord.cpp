// Named UCSs over the core's UCS records.
#include "host/sdk/AcDbUCSTableRecord.h"

#include "host/sdk/Internals.h"

#include "host/db/UcsRecord.h"

#include <cmath>

namespace {

// The tolerance absorbs rounding in computed axes: a length of 1.0000000001 passes, 1.0001 does
// not. A NaN length fails the comparison and so is refused too.
bool isUnit(base::Vector3 axis)
{
    return std::fabs(axis.length() - 1) < 1e-9;
}

}

AcDbUCSTableRecord::AcDbUCSTableRecord()
    : AcDbSymbolTableRecord(std::make_unique<db::UcsRecord>(std::string()))
{
}

db::UcsRecord& AcDbUCSTableRecord::core() const
{
    // The cast is unchecked. It holds because the public constructor hands the base class a
    // db::UcsRecord; a record of another type here would be undefined behaviour.
    return static_cast<db::UcsRecord&>(coreRecord());
}

AcGePoint3d AcDbUCSTableRecord::origin() const { return sdk::fromCore(core().frame.origin); }
AcGeVector3d AcDbUCSTableRecord::xAxis() const { return sdk::fromCore(core().frame.x_axis); }
AcGeVector3d AcDbUCSTableRecord::yAxis() const { return sdk::fromCore(core().frame.y_axis); }

Acad::ErrorStatus AcDbUCSTableRecord::setOrigin(AcGePoint3d const& origin)
{
    return change([&] { core().frame.origin = sdk::toCore(origin); });
}

Acad::ErrorStatus AcDbUCSTableRecord::setXAxis(AcGeVector3d const& axis)
{
    return change([&] {
        // The test runs before the assignment, so a refused axis leaves the stored one as it was.
        // The axis is never rescaled: (2, 0, 0) is eInvalidInput, not (1, 0, 0).
        if (!isUnit(sdk::toCore(axis)))
            return Acad::eInvalidInput;
        core().frame.x_axis = sdk::toCore(axis);
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbUCSTableRecord::setYAxis(AcGeVector3d const& axis)
{
    return change([&] {
        if (!isUnit(sdk::toCore(axis)))
            return Acad::eInvalidInput;
        core().frame.y_axis = sdk::toCore(axis);
        return Acad::eOk;
    });
}
