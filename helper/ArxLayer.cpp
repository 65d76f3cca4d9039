// Layer operations over the layer table and the layers' own entity indexes.
#include "helper/ArxLayer.h"

#include "helper/ArxDrawing.h"

#include "host/sdk/AcDbLayerEntities.h"
#include "host/sdk/AcDbLayerTableRecord.h"
#include "host/sdk/AcDbSymbolTable.h"

namespace {

// Layers whose records the drawing keeps whatever happens: the base layer and the one the host
// draws definition points on.
constexpr char const* kLayerZero = "0";
constexpr char const* kDefpoints = "Defpoints";

// Runs change on the named layer opened for write and gives 1 only when both the opening and the
// change succeed. A name no layer has yields a null id, the opening fails and change is not
// called. The record stays open until this returns, so change should not open the same layer
// again.
template<typename Change>
int ChangeLayer(std::string const& name, Change&& change)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(ArxDrawing::FindLayer(name), AcDb::kForWrite);
    return layer.openStatus() == Acad::eOk && change(*layer) ? 1 : 0;
}

}

int ArxLayer::Arx_GetCLayerNameArr(ArxStringArray& names)
{
    // The list is emptied before the drawing is checked, so a failed call leaves it empty rather
    // than holding the names of an earlier one.
    names.removeAll();
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    AcDbObjectPointer<AcDbLayerTable> layers;
    std::unique_ptr<AcDbLayerTableIterator> iterator;
    if (!database || database->getSymbolTable(layers, AcDb::kForRead) != Acad::eOk || layers->newIterator(iterator) != Acad::eOk)
        return 0;
    for (iterator->start(); !iterator->done(); iterator->step()) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        std::string name;
        // A record that cannot be opened or named is passed over, and the result is still 1.
        if (iterator->getRecord(layer, AcDb::kForRead) == Acad::eOk && layer->getName(name) == Acad::eOk)
            names.append(std::move(name));
    }
    return 1;
}

// Every name adds exactly one state, so states[i] belongs to names[i]. With A off, B missing and C
// on, the states are 1, 0, 0 and the result is 0; the state alone does not tell a missing layer
// from one that is on.
int ArxLayer::Arx_GetLayerOffState(ArxStringArray const& names, AcArray<int>& states)
{
    states.removeAll();
    int allFound = 1;
    for (std::string const& name : names) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(ArxDrawing::FindLayer(name), AcDb::kForRead);
        bool const found = layer.openStatus() == Acad::eOk;
        states.append(found && layer->isOff() ? 1 : 0);
        if (!found)
            allFound = 0;
    }
    return allFound;
}

int ArxLayer::Arx_SetLayerOffState(std::string const& name, bool off)
{
    return ChangeLayer(name, [&](AcDbLayerTableRecord& layer) { return layer.setIsOff(off) == Acad::eOk; });
}

int ArxLayer::Arx_SetLayerState(std::string const& name, bool off, bool frozen, bool locked)
{
    // Freezing comes first: the layer table refuses it for the current layer, and then nothing changes.
    return ChangeLayer(name, [&](AcDbLayerTableRecord& layer) {
        return layer.setIsFrozen(frozen) == Acad::eOk && layer.setIsLocked(locked) == Acad::eOk && layer.setIsOff(off) == Acad::eOk;
    });
}

AcDbObjectId ArxLayer::Arx_FindLayerFromName(std::string const& name)
{
    return ArxDrawing::FindLayer(name);
}

int ArxLayer::Arx_JudgeExistLayer(std::string const& name)
{
    return ArxDrawing::FindLayer(name).isNull() ? 0 : 1;
}

AcDbObjectId ArxLayer::Arx_CreateLayer(std::string const& name, int colorIndex)
{
    return ArxDrawing::EnsureLayer(name, colorIndex);
}

AcDbObjectId ArxLayer::Arx_setLayer(std::string const& name)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    if (!database)
        return AcDbObjectId::kNull;
    // Read before the switch, because the caller needs the old id to restore the current layer
    // afterwards.
    AcDbObjectId const previous = database->clayer();
    if (AcDbObjectId const layerId = ArxDrawing::EnsureLayer(name, 7); !layerId.isNull())
        database->setClayer(layerId);
    return previous;
}

int ArxLayer::Arx_DelLayerEnt(std::string const& name)
{
    return acdbEraseLayoutEntitiesOnLayer(ArxDrawing::FindLayer(name)) == Acad::eOk ? 1 : 0;
}

int ArxLayer::Arx_DelLayerRedcord(std::string const& name)
{
    // A name with "|" marks a layer of an external reference even where a file lost the flag.
    if (ArxDrawing::IsSameName(name, kLayerZero) || ArxDrawing::IsSameName(name, kDefpoints) || name.find('|') != std::string::npos)
        return 0;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(ArxDrawing::FindLayer(name), AcDb::kForWrite);
    // The open status has to be tested first, since the tests after it go through the opened
    // record. The current layer is compared by id, so the spelling of the name plays no part.
    if (layer.openStatus() != Acad::eOk || layer->isDependent() || layer->isInUse() || layer->objectId() == layer->database()->clayer())
        return 0;
    return layer->erase() == Acad::eOk ? 1 : 0;
}

int ArxLayer::Arx_UniteLayer(ArxStringArray const& sources, std::string const& target)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    if (!database || target.empty() || sources.isEmpty())
        return 0;
    // The target is found or created before any source is looked at, so it exists afterwards even
    // when no source does.
    AcDbObjectId const targetId = ArxDrawing::EnsureLayer(target, 7);
    if (targetId.isNull())
        return 0;
    int merged = 1;
    for (std::string const& source : sources) {
        // A missing source turns the result to 0 but does not stop the loop; the remaining sources
        // are still merged.
        AcDbObjectId const sourceId = ArxDrawing::FindLayer(source);
        if (sourceId.isNull()) {
            merged = 0;
            continue;
        }
        // Compared by id, so a source that differs from the target only in letter case counts as
        // the target. Going on would try to delete the layer that has just received the entities.
        if (sourceId == targetId)
            continue;
        if (acdbMoveLayerEntities(sourceId, targetId) != Acad::eOk)
            merged = 0;
        // Must come before the deletion, which refuses the current layer.
        if (database->clayer() == sourceId && database->setClayer(targetId) != Acad::eOk)
            merged = 0;
        // Runs last because a layer still in use is refused. The result is dropped on purpose:
        // with sources A and 0, both are emptied, A is deleted, the record of 0 stays, and the
        // merge still returns 1.
        Arx_DelLayerRedcord(source);
    }
    return merged;
}
