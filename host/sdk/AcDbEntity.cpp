// Entity properties over the core entity; layer changes go through the database's layer index.
#include "host/sdk/AcDbEntity.h"

#include "host/sdk/Internals.h"

#include "host/db/CurveIntersection.h"
#include "host/db/Entity.h"
#include "host/db/Extents.h"
#include "host/db/LayerRecord.h"

using sdk::Internals;

// Reads and changes the properties shared by entities and answers geometric questions about them.
// Reads come straight from the core entity, while setters run inside change() and hand back the
// core's result as a status. Layers are looked up in the naming database, which for a new entity
// is the working one. Geometry is computed in the plane and returned with z 0.
AcDbEntity::AcDbEntity(std::unique_ptr<db::Entity> created)
    : AcDbObject(std::move(created))
{
}

db::Entity& AcDbEntity::coreEntity() const
{
    return static_cast<db::Entity&>(coreObject());
}

AcDbObjectId AcDbEntity::layerId() const
{
    db::LayerRecord const* const layer = coreEntity().layer();
    if (!layer)
        return AcDbObjectId::kNull;
    // A new entity can have a layer while no working database is set; there is then no database to
    // form an id from, and the result is null.
    AcDbDatabase* const owner = namingDatabase();
    return owner ? Internals::idOf(*owner, layer) : AcDbObjectId::kNull;
}

std::string AcDbEntity::layer() const
{
    db::LayerRecord const* const layer = coreEntity().layer();
    return layer ? layer->name() : std::string();
}

Acad::ErrorStatus AcDbEntity::setLayer(char const* layerName)
{
    AcDbDatabase* const owner = namingDatabase();
    if (!owner)
        return Acad::eNoDatabase;
    if (!layerName)
        return Acad::eInvalidInput;
    db::LayerRecord* const layer = Internals::core(*owner).layers().find(layerName);
    if (!layer)
        return Acad::eKeyNotFound;
    // Only the name is looked up here; the overload taking an id makes the change, so both forms
    // share its checks.
    return setLayer(Internals::idOf(*owner, layer));
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId)
{
    return change([&] {
        AcDbDatabase* const owner = namingDatabase();
        if (!owner)
            return Acad::eNoDatabase;
        db::LayerRecord* layer = nullptr;
        if (Acad::ErrorStatus const status = Internals::resolveAs(*owner, layerId, layer); status != Acad::eOk)
            return status;
        // Set through the database rather than on the entity, because the layer-wide calls walk
        // the layer's own list and would miss an entity that list does not hold.
        Internals::core(*owner).set_layer(coreEntity(), *layer);
        return Acad::eOk;
    });
}

int AcDbEntity::colorIndex() const
{
    return coreEntity().colour();
}

Acad::ErrorStatus AcDbEntity::setColorIndex(int colorIndex, bool)
{
    return change([&] {
        return sdk::statusOf(coreEntity().set_colour(colorIndex));
    });
}

AcDb::LineWeight AcDbEntity::lineWeight() const
{
    return static_cast<AcDb::LineWeight>(coreEntity().lineweight());
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight lineWeight, bool)
{
    return change([&] {
        return sdk::statusOf(coreEntity().set_lineweight(lineWeight));
    });
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const
{
    db::Box2 const box = db::ExtentsCalculator {}.entity_extents(coreEntity());
    // Tested before the result is written, so extents keeps its old value on eInvalidExtents.
    if (box.is_empty())
        return Acad::eInvalidExtents;
    extents = AcDbExtents({ box.min.x, box.min.y, 0 }, { box.max.x, box.max.y, 0 });
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::intersectWith(AcDbEntity const* other, AcDb::Intersect type, AcGePoint3dArray& points) const
{
    if (!other)
        return Acad::eInvalidInput;
    // kExtendBoth sets both flags and kExtendArg only the second; a type that is none of the three
    // extends neither curve.
    bool const extendThis = type == AcDb::kExtendThis || type == AcDb::kExtendBoth;
    bool const extendOther = type == AcDb::kExtendArg || type == AcDb::kExtendBoth;
    for (base::Point2 const p : db::curve_intersections(db::curve_pieces(coreEntity()), extendThis, db::curve_pieces(other->coreEntity()), extendOther))
        points.append(AcGePoint3d(p.x, p.y, 0));
    // Finding no point is also eOk; callers that need to know compare the array's length before
    // and after.
    return Acad::eOk;
}
