// Named views over the core's view records.
#include "host/sdk/AcDbViewTableRecord.h"

#include "host/sdk/Internals.h"

#include "host/db/ViewRecord.h"

AcDbViewTableRecord::AcDbViewTableRecord()
    : AcDbSymbolTableRecord(std::make_unique<db::ViewRecord>(std::string()))
{
}

db::ViewRecord& AcDbViewTableRecord::core() const
{
    // Unchecked downcast: it relies on this object wrapping a db::ViewRecord, as the one made in
    // the public constructor is.
    return static_cast<db::ViewRecord&>(coreRecord());
}

AcGePoint2d AcDbViewTableRecord::centerPoint() const { return sdk::fromCore(core().centre); }

Acad::ErrorStatus AcDbViewTableRecord::setCenterPoint(AcGePoint2d const& center)
{
    return change([&] { core().centre = sdk::toCore(center); });
}

double AcDbViewTableRecord::height() const { return core().height; }

Acad::ErrorStatus AcDbViewTableRecord::setHeight(double height)
{
    return change([&] {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // heights; height <= 0 would let NaN through.
        if (!(height > 0))
            return Acad::eInvalidInput;
        core().height = height;
        return Acad::eOk;
    });
}

double AcDbViewTableRecord::width() const { return core().width; }

Acad::ErrorStatus AcDbViewTableRecord::setWidth(double width)
{
    return change([&] {
        // The same negated form as in setHeight, for the same NaN case. Width and height are set
        // independently, and neither setter adjusts the other.
        if (!(width > 0))
            return Acad::eInvalidInput;
        core().width = width;
        return Acad::eOk;
    });
}

AcGePoint3d AcDbViewTableRecord::target() const { return sdk::fromCore(core().target); }

Acad::ErrorStatus AcDbViewTableRecord::setTarget(AcGePoint3d const& target)
{
    return change([&] { core().target = sdk::toCore(target); });
}

AcGeVector3d AcDbViewTableRecord::viewDirection() const { return sdk::fromCore(core().direction); }

Acad::ErrorStatus AcDbViewTableRecord::setViewDirection(AcGeVector3d const& direction)
{
    return change([&] {
        // A zero vector gives no direction to look along. Any other length is accepted and not
        // normalised here, so (0, 0, 5) is passed on with its length of 5 and readers must not
        // assume a unit vector.
        if (direction.length() == 0)
            return Acad::eInvalidInput;
        core().direction = sdk::toCore(direction);
        return Acad::eOk;
    });
}

double AcDbViewTableRecord::viewTwist() const { return core().twist; }

Acad::ErrorStatus AcDbViewTableRecord::setViewTwist(double twist)
{
    // No range check or wrapping happens here: a twist of 7 radians is not reduced to below a full
    // turn.
    return change([&] { core().twist = twist; });
}
