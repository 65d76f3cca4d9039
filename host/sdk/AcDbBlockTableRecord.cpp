// Blocks over the core's block records: origin, appending entities and walking them.
#include "host/sdk/AcDbBlockTableRecord.h"

#include "host/sdk/AcDbEntity.h"
#include "host/sdk/Internals.h"

#include "host/db/BlockNesting.h"
#include "host/db/BlockRecord.h"
#include "host/db/BlockReference.h"
#include "host/db/Text.h"

using sdk::Internals;

// Walks a block's entities in order and appends new ones after checking what they refer to. The
// iterator keeps an index into the core's entity list, and each move ends in skipErased, so the
// index comes to rest on a live entity or at the end. Appending moves the core entity out of its
// SDK object into the database, then makes that same SDK object resident.
AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(AcDbDatabase& database, db::BlockRecord const& block)
    : m_database(&database)
    , m_block(&block)
{
    skipErased();
}

void AcDbBlockTableRecordIterator::start()
{
    m_index = 0;
    skipErased();
}

bool AcDbBlockTableRecordIterator::done() const
{
    // The size is read anew at each call, which is how entities appended during the walk are
    // reached.
    return m_index >= m_block->all_entities().size();
}

void AcDbBlockTableRecordIterator::step()
{
    ++m_index;
    skipErased();
}

void AcDbBlockTableRecordIterator::skipErased()
{
    // done() is tested first to keep the index within the list. With entities A, erased B and C, a
    // step from A goes to 1, finds B erased and stops at 2.
    while (!done() && m_block->all_entities()[m_index]->is_erased())
        ++m_index;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& entityId) const
{
    if (done())
        return Acad::eInvalidIndex;
    entityId = Internals::idOf(*m_database, m_block->all_entities()[m_index]);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbObjectPointer<AcDbEntity>& entity, AcDb::OpenMode mode) const
{
    AcDbObjectId entityId;
    if (Acad::ErrorStatus const status = getEntityId(entityId); status != Acad::eOk)
        return status;
    return entity.open(entityId, mode);
}

// The record starts with an empty name.
AcDbBlockTableRecord::AcDbBlockTableRecord()
    : AcDbSymbolTableRecord(std::make_unique<db::BlockRecord>(std::string()))
{
}

db::BlockRecord& AcDbBlockTableRecord::core() const
{
    return static_cast<db::BlockRecord&>(coreRecord());
}

AcGePoint3d AcDbBlockTableRecord::origin() const { return sdk::fromCore(core().origin()); }

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(AcGePoint3d const& origin)
{
    return change([&] { core().set_origin(sdk::toCore(origin)); });
}

namespace {

// What a new entity refers to must be of the database it joins, and a reference must not show
// the block it joins.
Acad::ErrorStatus checkReferences(AcDbDatabase const& database, db::BlockRecord const& owner, db::Entity const& entity)
{
    // An entity without a layer passes this check, as does a text without a style below.
    if (entity.layer() && !Internals::belongsTo(database, *entity.layer()))
        return Acad::eWrongDatabase;
    // The core's type, not a dynamic_cast: this runs for every entity a command adds.
    if (entity.type() == db::ObjectType::Text) {
        auto const& text = static_cast<db::Text const&>(entity);
        if (text.style && !Internals::belongsTo(database, *text.style))
            return Acad::eWrongDatabase;
    }
    if (entity.type() == db::ObjectType::BlockReference) {
        auto const* reference = static_cast<db::BlockReference const*>(&entity);
        // Tested first, so that a missing block gives eInvalidInput before the database and
        // nesting checks look at the placeholder.
        if (&reference->block() == &Internals::noBlock())
            return Acad::eInvalidInput;
        if (!Internals::belongsTo(database, reference->block()))
            return Acad::eWrongDatabase;
        // For example, if block A holds a reference to B, a new reference to A is refused in B,
        // since each would then show the other.
        if (db::reference_would_loop(reference->block(), owner))
            return Acad::eSelfReference;
    }
    return Acad::eOk;
}

}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity)
{
    return change([&] {
        // Comes before the checks that dereference database(), as a new record is in no database
        // yet.
        if (isNewObject())
            return Acad::eNotInDatabase;
        if (core().is_erased())
            return Acad::eWasErased;
        if (!entity)
            return Acad::eInvalidInput;
        if (!entity->isNewObject())
            return Acad::eAlreadyInDb;
        // The last check that can refuse. Ownership moves only after it, so a refused entity still
        // belongs to its SDK object and can be corrected and appended again.
        if (Acad::ErrorStatus const status = checkReferences(*database(), core(), static_cast<db::Entity&>(Internals::core(*entity))); status != Acad::eOk)
            return status;
        // takeCreated gives up the new core entity to the database. becomeResident then ties the
        // SDK object to the stored entity, and has to run before objectId() is asked for the id.
        db::Entity& added = Internals::core(*database()).append(core(), Internals::takeCreated<db::Entity>(*entity));
        Internals::becomeResident(*entity, *database(), added);
        entityId = entity->objectId();
        return Acad::eOk;
    });
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(std::unique_ptr<AcDbBlockTableRecordIterator>& iterator) const
{
    if (isNewObject())
        return Acad::eNotInDatabase;
    // The iterator keeps plain pointers to the database and the core block, so it must not be used
    // after either is gone.
    iterator = std::make_unique<AcDbBlockTableRecordIterator>(*database(), core());
    return Acad::eOk;
}

bool AcDbBlockTableRecord::isLayout() const
{
    return core().is_layout();
}
