// Block references over the core's reference entity.
#include "host/sdk/AcDbBlockReference.h"

#include "host/sdk/Internals.h"

#include "host/db/BlockNesting.h"
#include "host/db/BlockReference.h"
#include "host/db/Database.h"

using sdk::Internals;

namespace {

// Wraps a core block reference, which holds its block by C++ reference and so cannot be without
// one. A placeholder block, Internals::noBlock(), therefore stands for "no block", and the methods
// recognise it by comparing addresses. Turning a block back into an id also needs a database: a
// resident reference uses its own, a new one uses m_newBlockDatabase, which must be updated
// together with the block.
std::unique_ptr<db::BlockReference> newReference(AcGePoint3d const& position, AcDbObjectId blockId)
{
    db::BlockRecord* block = nullptr;
    // The null test has to come first, because the second half dereferences the id's database.
    if (blockId.isNull() || Internals::resolveAs(*blockId.database(), blockId, block) != Acad::eOk)
        block = &Internals::noBlock();
    return std::make_unique<db::BlockReference>(*block, sdk::toCore(position));
}

}

// Whether this resident reference, shown in its own block, would show the given block there.
bool AcDbBlockReference::showsItsOwner(db::BlockRecord const& block) const
{
    db::Object const* owner = Internals::core(*database()).find(core().owner());
    // The type is checked before the downcast; an owner that is not found or is no block record
    // counts as no loop.
    return owner && owner->type() == db::BlockRecord::object_type && db::reference_would_loop(block, static_cast<db::BlockRecord const&>(*owner));
}

AcDbBlockReference::AcDbBlockReference()
    : AcDbBlockReference(AcGePoint3d::kOrigin, AcDbObjectId::kNull)
{
}

AcDbBlockReference::AcDbBlockReference(AcGePoint3d const& position, AcDbObjectId blockTableRecord)
    : AcDbEntity(newReference(position, blockTableRecord))
{
    // Looks at the block actually held, not at the id, since an id that is not null may also have
    // failed to resolve. m_newBlockDatabase then stays null.
    if (&core().block() != &Internals::noBlock())
        m_newBlockDatabase = blockTableRecord.database();
}

db::BlockReference& AcDbBlockReference::core() const
{
    return static_cast<db::BlockReference&>(coreEntity());
}

AcDbObjectId AcDbBlockReference::blockTableRecord() const
{
    db::BlockRecord const& block = core().block();
    // Must precede the next statement: for a new reference to no block, m_newBlockDatabase may be
    // null and is dereferenced there.
    if (&block == &Internals::noBlock())
        return AcDbObjectId::kNull;
    return Internals::idOf(isNewObject() ? *m_newBlockDatabase : *database(), &block);
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockTableRecord)
{
    return change([&] {
        if (blockTableRecord.isNull())
            return Acad::eNullObjectId;
        // A new reference follows the id into whichever database it comes from; a resident one
        // resolves it against its own.
        AcDbDatabase& blockDatabase = isNewObject() ? *blockTableRecord.database() : *database();
        db::BlockRecord* block = nullptr;
        if (Acad::ErrorStatus const status = Internals::resolveAs(blockDatabase, blockTableRecord, block); status != Acad::eOk)
            return status;
        // A new reference has no owner to loop through yet; appendAcDbEntity makes the same test
        // when it joins a block.
        if (!isNewObject() && showsItsOwner(*block))
            return Acad::eSelfReference;
        Internals::core(blockDatabase).set_block(core(), *block);
        if (isNewObject())
            m_newBlockDatabase = &blockDatabase;
        return Acad::eOk;
    });
}

AcGePoint3d AcDbBlockReference::position() const { return sdk::fromCore(core().position); }

Acad::ErrorStatus AcDbBlockReference::setPosition(AcGePoint3d const& position)
{
    return change([&] { core().position = sdk::toCore(position); });
}

double AcDbBlockReference::rotation() const { return core().rotation; }

Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation)
{
    return change([&] { core().rotation = rotation; });
}

AcGeScale3d AcDbBlockReference::scaleFactors() const
{
    base::Vector3 const scale = core().scale;
    return { scale.x, scale.y, scale.z };
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(AcGeScale3d const& scale)
{
    return change([&] {
        // Only zero is refused, so negative factors are stored: (-1, 1, 1) mirrors the block along
        // X.
        if (scale.sx == 0 || scale.sy == 0 || scale.sz == 0)
            return Acad::eInvalidInput;
        core().scale = { scale.sx, scale.sy, scale.sz };
        return Acad::eOk;
    });
}
