// A reference to a block table record (DXF INSERT), placed, turned and scaled.
#pragma once

#include "host/sdk/AcDbEntity.h"
#include "host/sdk/AcGeScale3d.h"

namespace db {
class BlockRecord;
class BlockReference;
}

class AcDbBlockReference : public AcDbEntity {
public:
    AcDbBlockReference();
    // The block comes from the id's database. An id that names no live block table record gives
    // a reference to no block, which no database takes until setBlockTableRecord names one.
    AcDbBlockReference(AcGePoint3d const& position, AcDbObjectId blockTableRecord);

    // Null for a new reference to no block.
    AcDbObjectId blockTableRecord() const;
    // eSelfReference where a resident reference would then show the block that holds it.
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockTableRecord);
    // World coordinates of the block's origin.
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(AcGePoint3d const& position);
    // Radians.
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGeScale3d scaleFactors() const;
    // eInvalidInput for a zero factor.
    Acad::ErrorStatus setScaleFactors(AcGeScale3d const& scale);

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbBlockReference(View) { }
    db::BlockReference& core() const;
    bool showsItsOwner(db::BlockRecord const& block) const;

    // The database of a new reference's block (core blocks do not know their database).
    AcDbDatabase* m_newBlockDatabase { nullptr };
};
