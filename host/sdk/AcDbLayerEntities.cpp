// Layer-wide changes in one walk of the layer's index.
#include "host/sdk/AcDbLayerEntities.h"

#include "host/sdk/Internals.h"

#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"

#include <algorithm>
#include <vector>

namespace {

// Erases or moves the entities of a layer as a whole, working on core objects without opening
// views. Both calls resolve their layer ids first, then refuse if any entity on the source layer
// is open, and only then change anything. An eOk from here also tells the caller that the id has a
// database it may dereference.
Acad::ErrorStatus resolveLayer(AcDbObjectId layerId, db::LayerRecord*& layer)
{
    if (layerId.isNull())
        return Acad::eNullObjectId;
    return sdk::Internals::resolveAs(*layerId.database(), layerId, layer);
}

// A change made without opening the entities must not reach one that somebody holds open.
bool anyEntityOpen(AcDbDatabase const& database, db::LayerRecord const& layer)
{
    return std::ranges::any_of(layer.entities(), [&](db::Entity const* entity) { return sdk::Internals::isOpen(database, entity->handle()); });
}

bool inLayout(db::Database const& core, db::Entity const& entity)
{
    // False when the owner is not found or is not a block record; the type test must come before
    // the cast.
    db::Object const* owner = core.find(entity.owner());
    return owner && owner->type() == db::BlockRecord::object_type && static_cast<db::BlockRecord const*>(owner)->is_layout();
}

}

Acad::ErrorStatus acdbEraseLayoutEntitiesOnLayer(AcDbObjectId layerId)
{
    db::LayerRecord* layer = nullptr;
    if (Acad::ErrorStatus const status = resolveLayer(layerId, layer); status != Acad::eOk)
        return status;
    AcDbDatabase& database = *layerId.database();
    // One open entity stops the call, even if it lies in a block definition and would not be
    // erased.
    if (anyEntityOpen(database, *layer))
        return Acad::eWasOpenForWrite;
    db::Database& core = sdk::Internals::core(database);
    // The pointers are gathered before the first erase, so the walk does not depend on what
    // erasing does to the layer's list.
    std::vector<db::Entity*> inLayouts;
    std::ranges::copy_if(layer->entities(), std::back_inserter(inLayouts), [&](db::Entity const* entity) { return inLayout(core, *entity); });
    // Erasing an entity takes the entities it owns, which may come later in the list.
    for (db::Entity* entity : inLayouts) {
        // A failure ends the loop at once; entities erased before it stay erased.
        if (!entity->is_erased() && core.erase(*entity).is_error())
            return Acad::eCannotBeErasedByCaller;
    }
    return Acad::eOk;
}

Acad::ErrorStatus acdbMoveLayerEntities(AcDbObjectId fromLayerId, AcDbObjectId toLayerId)
{
    db::LayerRecord* from = nullptr;
    db::LayerRecord* to = nullptr;
    if (Acad::ErrorStatus const status = resolveLayer(fromLayerId, from); status != Acad::eOk)
        return status;
    if (Acad::ErrorStatus const status = resolveLayer(toLayerId, to); status != Acad::eOk)
        return status;
    if (fromLayerId.database() != toLayerId.database())
        return Acad::eWrongDatabase;
    // Only the source layer is checked, as the entities already on the target do not change.
    if (anyEntityOpen(*fromLayerId.database(), *from))
        return Acad::eWasOpenForWrite;
    // Moving a layer onto itself succeeds without work, though the checks above still apply.
    if (from != to)
        sdk::Internals::core(*fromLayerId.database()).move_entities(*from, *to);
    return Acad::eOk;
}
