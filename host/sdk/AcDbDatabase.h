// A drawing database as the SDK shows it: its tables, dictionaries, current layer and current UCS.
#pragma once

#include "host/sdk/AcDbObject.h"
#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcDbSymbolTable.h"
#include "host/sdk/AcGePoint3d.h"
#include "host/sdk/AcGeVector3d.h"
#include "host/sdk/AcadStatus.h"
#include "host/sdk/OpenObjectTable.h"

#include <cstdint>
#include <memory>

namespace db {
class Database;
}

class AcDbDictionary;

class AcDbDatabase {
public:
    // A new drawing of its own, as started from the metric template (layer "0", model space, ...).
    AcDbDatabase();
    // The facade of a drawing owned elsewhere (a document's), which must outlive it.
    explicit AcDbDatabase(db::Database& core);
    // Every object must be closed by then.
    ~AcDbDatabase();
    AcDbDatabase(AcDbDatabase const&) = delete;
    AcDbDatabase& operator=(AcDbDatabase const&) = delete;

    // Replaces this drawing by the one in the DXF file (any release, ASCII or binary), as a
    // drawing is read before its blocks are copied elsewhere. Only a drawing of its own with
    // nothing open may be replaced (eInvalidInput); eFileNotFound for a missing file,
    // eFileAccessErr for one that cannot be read as a drawing (this drawing then stays as it was).
    Acad::ErrorStatus readDxfFile(char const* path);

    // A new block `blockName` holding copies of the source drawing's model space, with the layers,
    // text styles and blocks they need (existing ones of the same name are used). eDuplicateRecord
    // for a name the block table has, eInvalidInput for no source or this drawing itself.
    Acad::ErrorStatus insert(AcDbObjectId& blockId, char const* blockName, AcDbDatabase* source);
    // The base point a drawing is inserted by ($INSBASE), world coordinates; the origin when the
    // drawing does not say.
    AcGePoint3d insbase() const;

    AcDbObjectId clayer() const;
    // Refuses (eInvalidInput) an id that is not a live layer of this database, and a frozen layer.
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId textstyle() const;
    Acad::ErrorStatus setTextstyle(AcDbObjectId styleId);

    AcDbObjectId blockTableId() const;
    AcDbObjectId layerTableId() const;
    AcDbObjectId textStyleTableId() const;
    AcDbObjectId UCSTableId() const;
    AcDbObjectId viewTableId() const;
    AcDbObjectId namedObjectsDictionaryId() const;
    AcDbObjectId groupDictionaryId() const;
    AcDbObjectId currentSpaceId() const;

    Acad::ErrorStatus getSymbolTable(AcDbObjectPointer<AcDbBlockTable>& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbObjectPointer<AcDbLayerTable>& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbObjectPointer<AcDbTextStyleTable>& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbObjectPointer<AcDbUCSTable>& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbObjectPointer<AcDbViewTable>& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbObjectPointer<AcDbDictionary>& dictionary, AcDb::OpenMode mode);
    Acad::ErrorStatus getGroupDictionary(AcDbObjectPointer<AcDbDictionary>& dictionary, AcDb::OpenMode mode);

    // The current UCS, in world coordinates; ucsname is null for an unnamed UCS.
    AcGePoint3d ucsorg() const;
    AcGeVector3d ucsxdir() const;
    AcGeVector3d ucsydir() const;
    AcDbObjectId ucsname() const;

private:
    friend class sdk::Internals;

    std::unique_ptr<db::Database> m_owned;
    db::Database* m_core;
    sdk::OpenObjectTable m_open;
    // The second half of this database's ads names.
    std::int64_t m_serial;
};
