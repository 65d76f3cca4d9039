// Named UCSs as origins and X-axis angles in the world XY plane.
#include "helper/ArxUCS.h"

#include "helper/ArxAngle.h"
#include "helper/ArxDrawing.h"

#include "host/sdk/AcDbSymbolTable.h"
#include "host/sdk/AcDbUCSTableRecord.h"

#include <cmath>

namespace {

// Calls visit(name, origin, degrees) for each named UCS in table order; false without a drawing.
template<typename Visit>
bool ForEachUcs(Visit&& visit)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    AcDbObjectPointer<AcDbUCSTable> table;
    std::unique_ptr<AcDbUCSTableIterator> iterator;
    if (!database || database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk || table->newIterator(iterator) != Acad::eOk)
        return false;
    for (iterator->start(); !iterator->done(); iterator->step()) {
        AcDbObjectPointer<AcDbUCSTableRecord> ucs;
        std::string name;
        // An unreadable record is skipped before visit is called, so it adds to none of the
        // caller's lists.
        if (iterator->getRecord(ucs, AcDb::kForRead) != Acad::eOk || ucs->getName(name) != Acad::eOk)
            continue;
        AcGeVector3d const xAxis = ucs->xAxis();
        visit(std::move(name), ucs->origin(), ArxAngle::ToDegrees(ArxAngle::Radians(xAxis.x, xAxis.y)));
    }
    return true;
}

// Fills three parallel lists: entry i of each describes the same UCS. All are emptied first, so
// without a drawing they end up empty. makePoint turns the origin into the point type of the
// caller's list.
template<typename Points, typename MakePoint>
int GetAll(ArxStringArray& names, Points& origins, AcGeDoubleArray& angles, MakePoint&& makePoint)
{
    names.removeAll();
    origins.removeAll();
    angles.removeAll();
    return ForEachUcs([&](std::string name, AcGePoint3d const& origin, double degrees) {
        names.append(std::move(name));
        origins.append(makePoint(origin));
        angles.append(degrees);
    }) ? 1 : 0;
}

// Builds a UCS flat in the world XY plane, with its origin at z 0. The Y axis is the X axis turned
// a quarter to the left, which keeps the two perpendicular and of unit length: 90 degrees gives X
// (0, 1) and Y (-1, 0), apart from rounding.
bool SetUcs(AcDbUCSTableRecord& ucs, AcGePoint2d const& origin, double degrees)
{
    double const angle = ArxAngle::ToRadians(degrees);
    double const c = std::cos(angle), s = std::sin(angle);
    return ucs.setOrigin({ origin.x, origin.y, 0 }) == Acad::eOk && ucs.setXAxis({ c, s, 0 }) == Acad::eOk && ucs.setYAxis({ -s, c, 0 }) == Acad::eOk;
}

AcDbObjectId FindUcs(AcDbUCSTable const& table, std::string const& name)
{
    AcDbObjectId ucsId;
    return table.getAt(name.c_str(), ucsId) == Acad::eOk ? ucsId : AcDbObjectId::kNull;
}

}

int ArxUCS::Arx_getAllCoordinate(ArxStringArray& names, AcGePoint2dArray& origins, AcGeDoubleArray& angles)
{
    return GetAll(names, origins, angles, [](AcGePoint3d const& origin) { return AcGePoint2d(origin.x, origin.y); });
}

int ArxUCS::Arx_getAllCoordinate(ArxStringArray& names, AcGePoint3dArray& origins, AcGeDoubleArray& angles)
{
    return GetAll(names, origins, angles, [](AcGePoint3d const& origin) { return AcGePoint3d(origin.x, origin.y, 0); });
}

// Updates the UCSs whose names exist and adds the others; those not listed stay as they are. An
// entry that fails makes the result 0, but the remaining ones are still stored.
int ArxUCS::Arx_setAllCoordinate(ArxStringArray const& names, AcGePoint2dArray origins, AcGeDoubleArray angles)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    // Lists of different lengths are refused before the table is opened, since the loop indexes
    // all three by the same number.
    if (!database || names.length() != origins.length() || names.length() != angles.length())
        return 0;
    AcDbObjectPointer<AcDbUCSTable> table;
    if (database->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk)
        return 0;
    int stored = 1;
    for (int index = 0; index < names.length(); ++index) {
        AcDbObjectPointer<AcDbUCSTableRecord> ucs;
        // Looked up anew for each entry, so a name listed twice finds the record its first entry
        // added, and the later values stand.
        if (AcDbObjectId const existing = FindUcs(*table, names[index]); !existing.isNull()) {
            ucs.open(existing, AcDb::kForWrite);
        } else {
            ucs.create();
            AcDbObjectId ucsId;
            // A refused name or a failed add is turned into a bad open status, so the single check
            // below covers it together with a failed opening of an existing record.
            if (ucs->setName(names[index].c_str()) != Acad::eOk || table->add(ucsId, ucs) != Acad::eOk)
                ucs.reset(nullptr, Acad::eInvalidInput);
        }
        if (ucs.openStatus() != Acad::eOk || !SetUcs(*ucs, origins[index], angles[index]))
            stored = 0;
    }
    return stored;
}

int ArxUCS::Arx_DelCoordinate(ArxStringArray const& names)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    AcDbObjectPointer<AcDbUCSTable> table;
    // Read access is enough, as erasing works on the record, which is opened for write by itself.
    if (!database || database->getSymbolTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    int erased = 1;
    for (std::string const& name : names) {
        // An unknown name gives a null id, so the opening fails and the result becomes 0, while
        // the other names are still erased.
        AcDbObjectPointer<AcDbUCSTableRecord> ucs(FindUcs(*table, name), AcDb::kForWrite);
        if (ucs.openStatus() != Acad::eOk || ucs->erase() != Acad::eOk)
            erased = 0;
    }
    return erased;
}

// The angle of the current UCS, named or not, in radians, whereas the lists above hold degrees.
// Without a drawing it is 0, the same as for a UCS that is not rotated.
double ArxUCS::Arx_getcCoordinateXangle()
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    if (!database)
        return 0;
    AcGeVector3d const xAxis = database->ucsxdir();
    return ArxAngle::Radians(xAxis.x, xAxis.y);
}
