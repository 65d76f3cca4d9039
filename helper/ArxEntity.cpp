// Entity properties, each change through one open for write.
#include "helper/ArxEntity.h"

#include "host/sdk/AcDbEntity.h"

namespace {

// Runs the change only when the open succeeded, so the callback can rely on a live entity. A
// failed open and a refused change both come back as 0, and the entity closes on return.
template<typename Change>
int ChangeEntity(AcDbObjectId entityId, Change&& change)
{
    AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForWrite);
    return entity.openStatus() == Acad::eOk && change(*entity) == Acad::eOk ? 1 : 0;
}

}

int ArxEntity::Arx_GetEntLayer(AcDbObjectId entityId, std::string& layerName)
{
    AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return 0;
    // Assigned only after a successful open, which keeps the caller's string intact on failure.
    layerName = entity->layer();
    return 1;
}

int ArxEntity::Arx_ChangeEntLayer(AcDbObjectId entityId, AcDbObjectId layerId)
{
    return ChangeEntity(entityId, [&](AcDbEntity& entity) { return entity.setLayer(layerId); });
}

int ArxEntity::Arx_ChangeEntColor(AcDbObjectId entityId, int colorIndex)
{
    return ChangeEntity(entityId, [&](AcDbEntity& entity) { return entity.setColorIndex(colorIndex); });
}
