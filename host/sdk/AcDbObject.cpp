// Objects of the facade: new ones, open views, their open table and the typed opens.
#include "host/sdk/AcDbObject.h"

#include "host/db/Entity.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcrxAbort.h"
#include "host/sdk/Internals.h"

using sdk::Internals;

// Manages the life of an object's view and the rule of one writer or many readers. A new object is
// owned by its view and has no database; once resident, the database holds it and the view only
// points to it. Opening resolves an id, claims access in the database's open table and fills in a
// view. Closing or destroying that view notes any write and gives the access back, so the view's
// mode must agree with the table throughout.
AcDbObject::AcDbObject() = default;

// The pointer must be read before the move empties created. Members are initialised in their
// declared order, not in the order of this list, so m_object has to stay declared before
// m_created.
AcDbObject::AcDbObject(std::unique_ptr<db::Object> created)
    : m_object(created.get())
    , m_created(std::move(created))
    , m_open(true)
{
}

namespace {

// Whatever was open for write counts as changed when the access ends, as the facade cannot see
// each edit a caller makes.
void noteWriteEnding(AcDbObject const& object)
{
    if (object.isWriteEnabled() && !object.isNewObject())
        sdk::Internals::core(*object.database()).note_change();
}

}

AcDbObject::~AcDbObject()
{
    // A closed view has already given its access back, and a new object never had one; its core
    // object is freed with m_created.
    if (m_open && m_database) {
        noteWriteEnding(*this);
        Internals::release(*this);
    }
}

AcDbObjectId AcDbObject::objectId() const
{
    return m_database ? Internals::idOf(*m_database, coreObject().handle()) : AcDbObjectId::kNull;
}

AcDbObjectId AcDbObject::ownerId() const
{
    return m_database ? Internals::idOf(*m_database, coreObject().owner()) : AcDbObjectId::kNull;
}

bool AcDbObject::isErased() const
{
    return coreObject().is_erased();
}

db::Object& AcDbObject::coreObject() const
{
    VERIFY(m_open && m_object);
    return *m_object;
}

AcDbDatabase* AcDbObject::namingDatabase() const
{
    // Can be null: a new object has no database and there may be no working one, so callers test
    // the result.
    return m_database ? m_database : acdbHostApplicationServices()->workingDatabase();
}

Acad::ErrorStatus AcDbObject::checkWritable() const
{
    return isWriteEnabled() ? Acad::eOk : Acad::eNotOpenForWrite;
}

Acad::ErrorStatus AcDbObject::erase()
{
    if (Acad::ErrorStatus const status = checkWritable(); status != Acad::eOk)
        return status;
    if (isNewObject())
        return Acad::eNotInDatabase;
    if (m_object->is_erased())
        return Acad::eWasErased;
    // The view stays open after a successful erase and still has to be closed.
    return Internals::core(*m_database).erase(*m_object).is_error() ? Acad::eCannotBeErasedByCaller : Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    VERIFY(m_open);
    if (isWriteEnabled())
        return Acad::eOk;
    return Internals::changeMode(*this, AcDb::kForWrite);
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    VERIFY(m_open);
    // A new object has no database and so no entry in an open table; it stays writable.
    if (isNewObject() || !isWriteEnabled())
        return Acad::eOk;
    // Must run before the mode changes, as it notes nothing for a view that is no longer open for
    // write.
    noteWriteEnding(*this);
    return Internals::changeMode(*this, AcDb::kForRead);
}

Acad::ErrorStatus AcDbObject::close()
{
    VERIFY(m_open);
    // Closing a new object destroys it, and eNotInDatabase tells the caller that it was not kept.
    if (isNewObject()) {
        m_created.reset();
        m_object = nullptr;
        m_open = false;
        return Acad::eNotInDatabase;
    }
    noteWriteEnding(*this);
    Internals::release(*this);
    return Acad::eOk;
}

namespace sdk {

Acad::ErrorStatus openAnyObject(std::unique_ptr<AcDbObject>& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    db::Object* core = nullptr;
    if (Acad::ErrorStatus const status = Internals::resolve(id, core, openErased); status != Acad::eOk)
        return status;
    return Internals::open(*id.database(), *core, mode, object);
}

bool isEntity(AcDbObject const& object)
{
    return db::Entity::is_entity_type(Internals::core(object).type());
}

void closeWrongClass(std::unique_ptr<AcDbObject> object)
{
    if (object->close() != Acad::eOk)
        acrx_abort("Failed AcDbObject::close()");
}

Acad::ErrorStatus Internals::resolve(AcDbObjectId id, db::Object*& object, bool includeErased)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    // Erased objects are included so that they can be told apart from unknown handles. The pointer
    // is set even when eWasErased is returned, so callers must go by the status.
    object = core(*id.database()).find_including_erased(handleOf(id));
    if (!object)
        return Acad::eUnknownHandle;
    if (object->is_erased() && !includeErased)
        return Acad::eWasErased;
    return Acad::eOk;
}

Acad::ErrorStatus Internals::resolveIn(AcDbDatabase const& database, AcDbObjectId id, db::Object*& object)
{
    // A null id is let through so that resolve reports eNullObjectId instead of eWrongDatabase.
    if (!id.isNull() && id.database() != &database)
        return Acad::eWrongDatabase;
    return resolve(id, object);
}

Acad::ErrorStatus Internals::open(AcDbDatabase& database, db::Object& object, AcDb::OpenMode mode, std::unique_ptr<AcDbObject>& view)
{
    OpenObjectTable::Access& access = database.m_open[object.handle().value];
    if (access.writer)
        return Acad::eWasOpenForWrite;
    // With two readers, a request to write fails here, while another to read raises the count to
    // 3.
    if (mode == AcDb::kForWrite && access.readers > 0)
        return Acad::eWasOpenForRead;
    if (mode == AcDb::kForWrite) {
        access.writer = true;
        // The caller may change anything while it is open: the undo step keeps what it was.
        core(database).keep_for_undo(object);
    } else {
        ++access.readers;
    }
    view = makeView(object);
    view->m_object = &object;
    view->m_database = &database;
    view->m_mode = mode;
    view->m_open = true;
    return Acad::eOk;
}

void Internals::release(AcDbObject& view)
{
    VERIFY(view.m_open && view.m_database);
    view.m_database->m_open.release(view.m_object->handle().value, view.m_mode == AcDb::kForWrite);
    // Keeps the destructor from releasing the same access a second time.
    view.m_open = false;
}

Acad::ErrorStatus Internals::changeMode(AcDbObject& view, AcDb::OpenMode mode)
{
    OpenObjectTable::Access* found = view.m_database->m_open.find(view.m_object->handle().value);
    VERIFY(found);
    OpenObjectTable::Access& access = *found;
    if (mode == AcDb::kForWrite) {
        // The count includes this view: 1 means it is the sole reader and may become the writer, 2
        // means another view is still reading.
        if (access.readers > 1)
            return Acad::eWasOpenForRead;
        access.readers = 0;
        access.writer = true;
        core(*view.m_database).keep_for_undo(*view.m_object);
    } else {
        access.writer = false;
        // A writer excludes all others, so after the change this view is exactly one reader.
        access.readers = 1;
    }
    view.m_mode = mode;
    return Acad::eOk;
}

void Internals::becomeResident(AcDbObject& object, AcDbDatabase& database, db::Object& added)
{
    // Ownership must already have passed to the database through takeCreated, or two owners would
    // hold the object.
    VERIFY(!object.m_created);
    object.m_object = &added;
    object.m_database = &database;
    object.m_mode = AcDb::kForWrite;
    object.m_open = true;
    // Enters the view as the writer, so that its later release finds an access to give back.
    database.m_open[added.handle().value].writer = true;
}

}
