// Symbol tables over the core's tables: lookups, iteration and adding records.
#include "host/sdk/AcDbSymbolTable.h"

#include "host/sdk/AcDbSymbolTableRecord.h"
#include "host/sdk/Internals.h"

#include "host/db/SymbolTable.h"

using sdk::Internals;

// Finds, walks and adds the records of a core symbol table. The iterator holds ids rather than
// record pointers, copied when newIterator runs, so records added later are not visited and erased
// ones are recognised by asking their id. Adding moves the core object out of the caller's new
// record into the database, then turns that same record object into a view of it.
AcDbSymbolTableIterator::AcDbSymbolTableIterator(AcDbObjectIdArray records)
    : m_records(std::move(records))
{
    skipErased();
}

void AcDbSymbolTableIterator::start()
{
    m_index = 0;
    skipErased();
}

bool AcDbSymbolTableIterator::done() const
{
    return m_index >= m_records.length();
}

void AcDbSymbolTableIterator::step()
{
    ++m_index;
    skipErased();
}

// Keeps the iterator on a live record or at the end after construction, start and step. Erasure is
// tested only at these moves: a record erased while the iterator stands on it is still returned
// until the next step.
void AcDbSymbolTableIterator::skipErased()
{
    while (!done() && m_records[m_index].isErased())
        ++m_index;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& recordId) const
{
    if (done())
        return Acad::eInvalidIndex;
    recordId = m_records[m_index];
    return Acad::eOk;
}

db::SymbolTable& AcDbSymbolTable::core() const
{
    return static_cast<db::SymbolTable&>(coreObject());
}

bool AcDbSymbolTable::has(char const* name) const
{
    return name && core().find_record(name);
}

bool AcDbSymbolTable::has(AcDbObjectId recordId) const
{
    db::Object* record = nullptr;
    // Resolving alone would accept any object of the database; comparing the owner limits the
    // answer to records of this table.
    return Internals::resolveIn(*database(), recordId, record) == Acad::eOk && record->owner() == core().handle();
}

Acad::ErrorStatus AcDbSymbolTable::getAt(char const* name, AcDbObjectId& recordId) const
{
    db::SymbolRecord const* const record = name ? core().find_record(name) : nullptr;
    if (!record)
        return Acad::eKeyNotFound;
    recordId = Internals::idOf(*database(), record);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(std::unique_ptr<AcDbSymbolTableIterator>& iterator) const
{
    AcDbObjectIdArray records;
    for (db::SymbolRecord const* record : core().all_records())
        records.append(Internals::idOf(*database(), record));
    iterator = std::make_unique<AcDbSymbolTableIterator>(std::move(records));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::addRecord(AcDbObjectId& recordId, AcDbSymbolTableRecord* record)
{
    return change([&]() -> Acad::ErrorStatus {
        if (!record)
            return Acad::eInvalidInput;
        // A record already in a database has no core object of its own left to hand over.
        if (!record->isNewObject())
            return Acad::eAlreadyInDb;
        std::string name;
        record->getName(name);
        if (name.empty())
            return Acad::eInvalidInput;
        // Every refusal comes before takeCreated, so a refused record is still new and can be
        // renamed and added again.
        if (core().find_record(name))
            return Acad::eDuplicateRecord;
        db::Database& database = Internals::core(*this->database());
        auto added = database.add_record(core(), Internals::takeCreated<db::SymbolRecord>(*record));
        // The name is known to be present and free here, so a failure means a broken invariant
        // rather than a caller's mistake.
        VERIFY(!added.is_error());
        Internals::becomeResident(*record, *this->database(), *added.value());
        // Read only after becomeResident, because a new object's id is null.
        recordId = record->objectId();
        return Acad::eOk;
    });
}
