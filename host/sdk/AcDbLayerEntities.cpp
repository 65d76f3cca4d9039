// The layer index read out as object ids.
#include "host/sdk/AcDbLayerEntities.h"

#include "host/sdk/Internals.h"

#include "host/db/LayerRecord.h"

Acad::ErrorStatus acdbGetLayerEntityIds(AcDbObjectId layerId, AcDbObjectIdArray& entityIds)
{
    entityIds.removeAll();
    if (layerId.isNull())
        return Acad::eNullObjectId;
    AcDbDatabase& database = *layerId.database();
    db::LayerRecord* layer = nullptr;
    if (Acad::ErrorStatus const status = sdk::Internals::resolveAs(database, layerId, layer); status != Acad::eOk)
        return status;
    auto const entities = layer->entities();
    entityIds = AcDbObjectIdArray(static_cast<int>(entities.size()));
    for (db::Entity const* entity : entities)
        entityIds.append(sdk::Internals::idOf(database, entity));
    return Acad::eOk;
}
