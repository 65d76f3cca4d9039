// Layers over the core's layer records; freezing goes through the database, which guards the current layer.
#include "host/sdk/AcDbLayerTableRecord.h"

#include "host/sdk/Internals.h"

#include "host/db/LayerRecord.h"

// Exposes a layer's colour, visibility, freezing, locking and line weight, held in a core layer
// record. A new layer starts with an empty name. Setters run inside change(), and most act on the
// record directly; freezing alone needs a database, so it fails with eNoDatabase when a new layer
// has no working database to turn to.
AcDbLayerTableRecord::AcDbLayerTableRecord()
    : AcDbSymbolTableRecord(std::make_unique<db::LayerRecord>(std::string()))
{
}

db::LayerRecord& AcDbLayerTableRecord::core() const
{
    return static_cast<db::LayerRecord&>(coreRecord());
}

int AcDbLayerTableRecord::colorIndex() const { return core().colour(); }

Acad::ErrorStatus AcDbLayerTableRecord::setColorIndex(int colorIndex)
{
    return change([&] { return sdk::statusOf(core().set_colour(colorIndex)); });
}

bool AcDbLayerTableRecord::isOff() const { return !core().is_on(); }

Acad::ErrorStatus AcDbLayerTableRecord::setIsOff(bool off)
{
    // The core keeps the opposite sense: setIsOff(true) becomes set_on(false), and isOff() negates
    // it back.
    return change([&] { core().set_on(!off); });
}

bool AcDbLayerTableRecord::isFrozen() const { return core().is_frozen(); }

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen)
{
    return change([&] {
        // A new layer cannot be current anywhere, so any database may set its flag.
        AcDbDatabase* const owner = namingDatabase();
        if (!owner)
            return Acad::eNoDatabase;
        // The record cannot tell whether it is the current layer, so the database decides and its
        // refusal comes back as the status.
        return sdk::statusOf(sdk::Internals::core(*owner).set_frozen(core(), frozen));
    });
}

bool AcDbLayerTableRecord::isLocked() const { return core().is_locked(); }

Acad::ErrorStatus AcDbLayerTableRecord::setIsLocked(bool locked)
{
    return change([&] { core().set_locked(locked); });
}

AcDb::LineWeight AcDbLayerTableRecord::lineWeight() const { return static_cast<AcDb::LineWeight>(core().lineweight()); }

Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight lineWeight)
{
    return change([&] { return sdk::statusOf(core().set_lineweight(lineWeight)); });
}

bool AcDbLayerTableRecord::isInUse() const { return core().is_used(); }
