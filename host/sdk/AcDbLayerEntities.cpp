// The layer index read out as object ids, and erased in one walk.
#include "host/sdk/AcDbLayerEntities.h"

#include "host/sdk/Internals.h"

#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"

#include <vector>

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

Acad::ErrorStatus acdbEraseLayoutEntitiesOnLayer(AcDbObjectId layerId)
{
    if (layerId.isNull())
        return Acad::eNullObjectId;
    AcDbDatabase& database = *layerId.database();
    db::LayerRecord* layer = nullptr;
    if (Acad::ErrorStatus const status = sdk::Internals::resolveAs(database, layerId, layer); status != Acad::eOk)
        return status;
    db::Database& core = sdk::Internals::core(database);
    std::vector<db::Entity*> inLayouts;
    for (db::Entity* entity : layer->entities()) {
        if (sdk::Internals::isOpen(database, entity->handle()))
            return Acad::eWasOpenForWrite;
        db::Object const* owner = core.find(entity->owner());
        if (owner && owner->type() == db::BlockRecord::object_type && static_cast<db::BlockRecord const*>(owner)->is_layout())
            inLayouts.push_back(entity);
    }
    // Erasing an entity takes the entities it owns, which may come later in the list.
    for (db::Entity* entity : inLayouts) {
        if (!entity->is_erased() && core.erase(*entity).is_error())
            return Acad::eCannotBeErasedByCaller;
    }
    return Acad::eOk;
}
