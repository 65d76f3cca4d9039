// A block: model space, paper space or a block definition, holding its entities in order.
#pragma once

#include "host/sdk/AcDbSymbolTableRecord.h"
#include "host/sdk/AcGePoint3d.h"

#include <cstddef>
#include <memory>

namespace db {
class BlockRecord;
}

class AcDbEntity;

// Walks a block's entities from the first, skipping erased ones; entities appended while it
// walks are reached too.
class AcDbBlockTableRecordIterator {
public:
    AcDbBlockTableRecordIterator(AcDbDatabase& database, db::BlockRecord const& block);

    void start();
    bool done() const;
    void step();
    // eInvalidIndex when done.
    Acad::ErrorStatus getEntityId(AcDbObjectId& entityId) const;
    Acad::ErrorStatus getEntity(AcDbObjectPointer<AcDbEntity>& entity, AcDb::OpenMode mode) const;

private:
    void skipErased();

    AcDbDatabase* m_database;
    db::BlockRecord const* m_block;
    std::size_t m_index { 0 };
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    AcDbBlockTableRecord();

    // The base point, world coordinates.
    AcGePoint3d origin() const;
    Acad::ErrorStatus setOrigin(AcGePoint3d const& origin);

    // Appends a new entity at the end. The record must be open for write and in a database;
    // the entity's layer, text style and block must be of that database (eWrongDatabase) and a
    // block reference must name a block (eInvalidInput) that neither is nor holds, at any depth,
    // this record or a loop of blocks (eSelfReference). The entity is then open for write.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity)
    {
        AcDbObjectId entityId;
        return appendAcDbEntity(entityId, entity);
    }
    // eNotInDatabase for a new record.
    Acad::ErrorStatus newIterator(std::unique_ptr<AcDbBlockTableRecordIterator>& iterator) const;

    bool isLayout() const;

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbBlockTableRecord(View) { }
    db::BlockRecord& core() const;
};
