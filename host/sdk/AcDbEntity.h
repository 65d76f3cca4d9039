// Entities: what every drawn object shares (layer, colour index, line weight), and curves.
#pragma once

#include "host/sdk/AcDbExtents.h"
#include "host/sdk/AcDbObject.h"
#include "host/sdk/AcGePoint3d.h"

#include <memory>
#include <string>

namespace db {
class Entity;
}

class AcDbEntity : public AcDbObject {
public:
    // The block table record the entity lies in; null while new.
    AcDbObjectId blockId() const { return ownerId(); }

    // Null while a new entity has no layer of its own: it takes the current layer when appended.
    AcDbObjectId layerId() const;
    // The layer's name; empty while a new entity has no layer.
    std::string layer() const;
    // A layer of the entity's naming database;
    // eKeyNotFound for a name no live layer has.
    Acad::ErrorStatus setLayer(char const* layerName);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId);

    // 0 (ByBlock) to 256 (ByLayer).
    int colorIndex() const;
    // doSubents is the SDK's: the entities this host models have no sub-entities of their own.
    Acad::ErrorStatus setColorIndex(int colorIndex, bool doSubents = true);
    AcDb::LineWeight lineWeight() const;
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight lineWeight, bool doSubents = true);

    // The box around the entity in the coordinates of its block (world coordinates in model
    // space), z 0; arcs and bulges by their true bounds, texts by their estimated advance.
    // eInvalidExtents for an entity with no extent (an empty polyline, a type not modelled).
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // Appends the points where this entity and the other meet (z 0), each once, in the order
    // this entity runs. Lines, light-weight polylines, arcs and circles meet; other entities
    // meet nothing. eInvalidInput for no other entity.
    Acad::ErrorStatus intersectWith(AcDbEntity const* other, AcDb::Intersect type, AcGePoint3dArray& points) const;

protected:
    AcDbEntity() = default;
    explicit AcDbEntity(std::unique_ptr<db::Entity> created);
    db::Entity& coreEntity() const;

private:
    friend class sdk::Internals;
};

class AcDbCurve : public AcDbEntity {
public:
    // The point of the curve nearest to givenPoint, world coordinates. The curve is not extended:
    // a point beyond the end of a line gets that end.
    virtual Acad::ErrorStatus getClosestPointTo(AcGePoint3d const& givenPoint, AcGePoint3d& pointOnCurve) const = 0;

protected:
    AcDbCurve() = default;
    using AcDbEntity::AcDbEntity;
};
