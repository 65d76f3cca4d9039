// Symbol tables: records by name (without regard to case) and in table order.
#pragma once

#include "host/sdk/AcDbObject.h"

#include <memory>

namespace db {
class SymbolTable;
}

class AcDbSymbolTableRecord;
class AcDbBlockTableRecord;
class AcDbLayerTableRecord;
class AcDbTextStyleTableRecord;
class AcDbUCSTableRecord;
class AcDbViewTableRecord;

// Walks the records a table had when the iterator was made, skipping those erased since.
class AcDbSymbolTableIterator {
public:
    explicit AcDbSymbolTableIterator(AcDbObjectIdArray records);

    void start();
    bool done() const;
    void step();
    // eInvalidIndex when done.
    Acad::ErrorStatus getRecordId(AcDbObjectId& recordId) const;
    template<class T>
    Acad::ErrorStatus getRecord(AcDbObjectPointer<T>& record, AcDb::OpenMode mode) const
    {
        AcDbObjectId id;
        if (Acad::ErrorStatus const status = getRecordId(id); status != Acad::eOk)
            return status;
        return record.open(id, mode);
    }

private:
    void skipErased();

    AcDbObjectIdArray m_records;
    int m_index { 0 };
};

class AcDbSymbolTable : public AcDbObject {
public:
    bool has(char const* name) const;
    bool has(AcDbObjectId recordId) const;
    // The live record of that name; eKeyNotFound when there is none.
    Acad::ErrorStatus getAt(char const* name, AcDbObjectId& recordId) const;
    Acad::ErrorStatus newIterator(std::unique_ptr<AcDbSymbolTableIterator>& iterator) const;

protected:
    AcDbSymbolTable() = default;
    // Adds a new record; the table must be open for write. eInvalidInput for a record without
    // a name, eDuplicateRecord for a name the table has, eAlreadyInDb for a record of a database.
    // The record is then open for write, closed by its owner as usual.
    Acad::ErrorStatus addRecord(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);

private:
    friend class sdk::Internals;
    db::SymbolTable& core() const;
};

// A table of one kind of record; the facade gives each table the class of its records.
template<class Record>
class AcDbRecordTable : public AcDbSymbolTable {
public:
    Acad::ErrorStatus add(AcDbObjectId& recordId, Record* record) { return addRecord(recordId, record); }
    Acad::ErrorStatus add(Record* record)
    {
        AcDbObjectId recordId;
        return addRecord(recordId, record);
    }

private:
    friend class sdk::Internals;
    AcDbRecordTable() = default;
};

using AcDbBlockTable = AcDbRecordTable<AcDbBlockTableRecord>;
using AcDbLayerTable = AcDbRecordTable<AcDbLayerTableRecord>;
using AcDbTextStyleTable = AcDbRecordTable<AcDbTextStyleTableRecord>;
using AcDbUCSTable = AcDbRecordTable<AcDbUCSTableRecord>;
using AcDbViewTable = AcDbRecordTable<AcDbViewTableRecord>;

using AcDbBlockTableIterator = AcDbSymbolTableIterator;
using AcDbLayerTableIterator = AcDbSymbolTableIterator;
using AcDbTextStyleTableIterator = AcDbSymbolTableIterator;
using AcDbUCSTableIterator = AcDbSymbolTableIterator;
using AcDbViewTableIterator = AcDbSymbolTableIterator;
