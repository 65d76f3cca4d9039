// Showing, hiding and making current the layers of picked entities.
#include "module/layers/LayerVisibility.h"

#include "helper/ArkFind.h"
#include "helper/ArxEntity.h"
#include "helper/ArxLayer.h"
#include "helper/ArxSelectEntity.h"

#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"

namespace {

// Switches layers on or off, or makes one current, according to the entities the user picks. The
// commands that need a selection get it from SelectEntities, and CollectPickedLayers reduces it to
// distinct layer names. The functions that show or turn off picked layers then walk the drawing's
// whole layer list and use this membership test to decide each layer's state.
bool IsPicked(std::string const& layerName, ArxStringArray const& pickedLayers)
{
    return ArkFind::Arx_FindstrInstrArr(layerName, pickedLayers) != -1;
}

AcDbObjectIdArray SelectEntities()
{
    AcDbObjectIdArray selection(0, 8);
    ArxSelectEntity::Arx_SelectEntity(selection);
    return selection;
}

}

ArxStringArray CollectPickedLayers(AcDbObjectIdArray const& selection)
{
    ArxStringArray pickedLayers(0, 8);
    for (int i = 0; i < selection.length(); ++i) {
        std::string layerName;
        if (!ArxEntity::Arx_GetEntLayer(selection[i], layerName))
            continue;
        // Appending only new names keeps the first-met order, on which MakeFirstPickedLayerCurrent
        // relies when it takes element 0.
        if (!IsPicked(layerName, pickedLayers))
            pickedLayers.append(layerName);
    }
    return pickedLayers;
}

void RunOnAllLayer()
{
    ArxStringArray allLayers;
    ArxLayer::Arx_GetCLayerNameArr(allLayers);
    for (int i = 0; i < allLayers.length(); ++i)
        ArxLayer::Arx_SetLayerOffState(allLayers[i], false);
}

void RunSelOneLayer()
{
    MakeFirstPickedLayerCurrent(SelectEntities());
}

void RunOnOneLayer()
{
    AcDbObjectIdArray const selection = SelectEntities();
    // Stopping here matters: ShowOnlyPickedLayers would turn every layer off for an empty
    // selection.
    if (selection.isEmpty())
        return;
    ShowOnlyPickedLayers(selection);
}

void RunOffOneLayer()
{
    AcDbObjectIdArray const selection = SelectEntities();
    if (selection.isEmpty())
        return;
    TurnOffPickedLayers(selection);
}

void MakeFirstPickedLayerCurrent(AcDbObjectIdArray const& selection)
{
    ArxStringArray const pickedLayers = CollectPickedLayers(selection);
    if (pickedLayers.isEmpty())
        return;
    // The layer is looked up before anything changes, so a name that is not found leaves both the
    // off states and the current layer alone.
    AcDbObjectId const layerId = ArxLayer::Arx_FindLayerFromName(pickedLayers[0]);
    if (layerId.isNull())
        return;
    ArxLayer::Arx_SetLayerOffState(pickedLayers[0], false);
    if (AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase())
        drawing->setClayer(layerId);
}

void ShowOnlyPickedLayers(AcDbObjectIdArray const& selection)
{
    ArxStringArray const pickedLayers = CollectPickedLayers(selection);
    ArxStringArray allLayers;
    ArxLayer::Arx_GetCLayerNameArr(allLayers);
    // The off state is the negated membership. With layers A, B and C and a pick on B, the values
    // are true, false, true, so only B stays visible.
    for (int i = 0; i < allLayers.length(); ++i)
        ArxLayer::Arx_SetLayerOffState(allLayers[i], !IsPicked(allLayers[i], pickedLayers));
}

void TurnOffPickedLayers(AcDbObjectIdArray const& selection)
{
    ArxStringArray const pickedLayers = CollectPickedLayers(selection);
    ArxStringArray allLayers;
    ArxLayer::Arx_GetCLayerNameArr(allLayers);
    for (int i = 0; i < allLayers.length(); ++i) {
        // Layers outside the pick are skipped, so those already off stay off.
        if (IsPicked(allLayers[i], pickedLayers))
            ArxLayer::Arx_SetLayerOffState(allLayers[i], true);
    }
}
