// Dictionaries over the core's dictionaries: lookups by name, filing new objects, walking entries.
#include "host/sdk/AcDbDictionary.h"

#include "host/sdk/Internals.h"

#include "host/db/Dictionary.h"

using sdk::Internals;

// Looks objects up by name or id in a core dictionary, files new ones and walks the entries. Name
// lookups and filing go through the owning database, so a dictionary that is still new finds
// nothing and refuses setAt and newIterator. The iterator owns a copied list of names and ids and
// tests each id as it advances, so it does not depend on the dictionary staying unchanged during a
// walk.
AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<std::pair<std::string, AcDbObjectId>> entries)
    : m_entries(std::move(entries))
{
    skipErased();
}

bool AcDbDictionaryIterator::done() const { return m_index >= m_entries.size(); }

bool AcDbDictionaryIterator::next()
{
    if (done())
        return false;
    // The step must come first, since skipErased stays put on a live entry. With A, B (erased) and
    // C the index goes from 0 to 1, is skipped on to 2 and the result is true; the next call
    // reaches 3 and returns false.
    ++m_index;
    skipErased();
    return !done();
}

void AcDbDictionaryIterator::skipErased()
{
    // done() is tested first because it guards the index. An entry erased while the iterator
    // already rests on it is still returned until next() is called.
    while (!done() && (m_entries[m_index].second.isErased() || !m_entries[m_index].second.isValid()))
        ++m_index;
}

std::string AcDbDictionaryIterator::name() const { return done() ? std::string() : m_entries[m_index].first; }
AcDbObjectId AcDbDictionaryIterator::objectId() const { return done() ? AcDbObjectId::kNull : m_entries[m_index].second; }

AcDbDictionary::AcDbDictionary()
    : AcDbObject(std::make_unique<db::Dictionary>())
{
}

db::Dictionary& AcDbDictionary::core() const
{
    return static_cast<db::Dictionary&>(coreObject());
}

bool AcDbDictionary::has(char const* name) const
{
    AcDbObjectId objectId;
    return getAt(name, objectId) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId objectId) const
{
    std::string name;
    return nameAt(objectId, name) == Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(char const* name, AcDbObjectId& objectId) const
{
    if (!name || isNewObject())
        return Acad::eKeyNotFound;
    db::Object const* const object = Internals::core(*database()).lookup(core(), name);
    if (!object)
        return Acad::eKeyNotFound;
    // Written only on success; a failed lookup leaves the caller's id as it was.
    objectId = Internals::idOf(*database(), object);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId objectId, std::string& name) const
{
    // A handle identifies an object only within its own database, so an id from another drawing is
    // turned away before the handles are compared.
    if (isNewObject() || objectId.database() != database())
        return Acad::eKeyNotFound;
    db::DictionaryEntry const* const entry = core().entry_for(Internals::handleOf(objectId));
    if (!entry)
        return Acad::eKeyNotFound;
    name = entry->name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setAt(char const* name, AcDbObject* newValue, AcDbObjectId& objectId)
{
    return change([&] {
        if (isNewObject())
            return Acad::eNotInDatabase;
        // Bad arguments are refused before the old entry is touched.
        if (!name || !*name || !newValue)
            return Acad::eInvalidInput;
        if (!newValue->isNewObject())
            return Acad::eAlreadyInDb;
        db::Database& database = Internals::core(*this->database());
        if (db::Object* const existing = database.lookup(core(), name); existing && database.erase(*existing).is_error())
            return Acad::eCannotBeErasedByCaller;
        // An entry whose object is missing still holds the name.
        core().remove(name);
        // The new object is taken from its view only after the old one is erased, so a refused
        // erase leaves the caller's object new and intact.
        auto added = database.add_to_dictionary(core(), name, Internals::takeCreated<db::Object>(*newValue));
        VERIFY(!added.is_error());
        // Must precede objectId(), which is null while the view has no database.
        Internals::becomeResident(*newValue, *this->database(), *added.value());
        objectId = newValue->objectId();
        return Acad::eOk;
    });
}

std::uint32_t AcDbDictionary::numEntries() const
{
    // Nothing is filtered here, so the count can exceed the entries an iterator visits.
    return static_cast<std::uint32_t>(core().entries().size());
}

Acad::ErrorStatus AcDbDictionary::newIterator(std::unique_ptr<AcDbDictionaryIterator>& iterator) const
{
    if (isNewObject())
        return Acad::eNotInDatabase;
    std::vector<std::pair<std::string, AcDbObjectId>> entries;
    for (db::DictionaryEntry const& entry : core().entries())
        entries.emplace_back(entry.name, Internals::idOf(*database(), entry.value));
    iterator = std::make_unique<AcDbDictionaryIterator>(std::move(entries));
    return Acad::eOk;
}
