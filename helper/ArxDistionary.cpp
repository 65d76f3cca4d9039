// Xrecords in dictionaries of the named-object dictionary.
#include "helper/ArxDistionary.h"

#include "helper/ArxDrawing.h"

#include "host/sdk/AcDbDictionary.h"
#include "host/sdk/AcDbXrecord.h"

namespace {

// The entry filed under the name, and whether it is spelled as asked.
struct Entry {
    AcDbObjectId id;
    bool spelledAsAsked { false };
};

// The dictionary's lookup ignores letter case, so finding an id does not prove the spelling. The
// stored name is read back through the id and compared exactly: asking for "Site" where "SITE" is
// filed gives the id with the flag false. A name that is not found leaves the id null, which is
// how StoreXrecord tells a new record from an existing one.
Entry FindEntry(AcDbDictionary const& dictionary, std::string const& name)
{
    Entry entry;
    std::string stored;
    if (dictionary.getAt(name.c_str(), entry.id) == Acad::eOk && dictionary.nameAt(entry.id, stored) == Acad::eOk)
        entry.spelledAsAsked = stored == name;
    return entry;
}

// The dictionary filed in the named-object dictionary under dictName; null when missing.
AcDbObjectId FindDictionary(std::string const& dictName)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    AcDbObjectPointer<AcDbDictionary> namedObjects;
    AcDbObjectId dictionaryId;
    if (!database || database->getNamedObjectsDictionary(namedObjects, AcDb::kForRead) != Acad::eOk
        || namedObjects->getAt(dictName.c_str(), dictionaryId) != Acad::eOk)
        return AcDbObjectId::kNull;
    return dictionaryId;
}

// Looks for the dictionary with a read open first, so the named-object dictionary is opened for
// write only when something has to be added. FindDictionary's own pointer has closed by then, so
// the two opens do not overlap.
AcDbObjectId EnsureDictionary(std::string const& dictName)
{
    if (AcDbObjectId const found = FindDictionary(dictName); !found.isNull())
        return found;
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    AcDbObjectPointer<AcDbDictionary> namedObjects;
    if (!database || database->getNamedObjectsDictionary(namedObjects, AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> dictionary;
    dictionary.create();
    AcDbObjectId dictionaryId;
    if (namedObjects->setAt(dictName.c_str(), dictionary, dictionaryId) != Acad::eOk)
        return AcDbObjectId::kNull;
    return dictionaryId;
}

// The shared path of adding and pasting: find or create the dictionary, then either replace the
// data of an existing xrecord or file a new one.
int StoreXrecord(std::string const& dictName, std::string const& recordName, resbuf const* data)
{
    if (dictName.empty() || recordName.empty())
        return 0;
    // A null id from EnsureDictionary cannot be opened, so this one status check covers both
    // failures.
    AcDbObjectPointer<AcDbDictionary> dictionary(EnsureDictionary(dictName), AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return 0;
    Entry const entry = FindEntry(*dictionary, recordName);
    if (!entry.id.isNull()) {
        AcDbObjectPointer<AcDbXrecord> xrecord(entry.id, AcDb::kForWrite);
        // Opening as an xrecord fails for an entry of another class, and a spelling that differs
        // stops the chain before the data is set, so both refusals leave the entry as it was.
        return entry.spelledAsAsked && xrecord.openStatus() == Acad::eOk && xrecord->setFromRbChain(data) == Acad::eOk ? 1 : 0;
    }
    // The data is checked before anything is filed, so a chain the xrecord refuses leaves no empty record.
    AcDbObjectPointer<AcDbXrecord> xrecord;
    xrecord.create();
    AcDbObjectId xrecordId;
    if (xrecord->setFromRbChain(data) != Acad::eOk || dictionary->setAt(recordName.c_str(), xrecord, xrecordId) != Acad::eOk)
        return 0;
    return 1;
}

}

int ArxDistionary::Arx_ReadNamedObjDict(std::string const& dictName, std::string const& recordName, ResbufChain& data)
{
    // Cleared before any lookup, so each early return leaves no data from an earlier call.
    data.reset();
    AcDbObjectPointer<AcDbDictionary> dictionary(FindDictionary(dictName), AcDb::kForRead);
    AcDbObjectPointer<AcDbXrecord> xrecord;
    if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(recordName.c_str(), xrecord, AcDb::kForRead) != Acad::eOk)
        return 0;
    return xrecord->rbChain(data) == Acad::eOk ? 1 : 0;
}

int ArxDistionary::Arx_AddNamedObjDict(std::string const& dictName, std::string const& recordName, resbuf const* data)
{
    // Adding under a name already filed with the same spelling replaces its data, just as pasting
    // does.
    return StoreXrecord(dictName, recordName, data);
}

int ArxDistionary::Arx_PasteNamedObjDict(std::string const& dictName, std::string const& recordName, resbuf const* data)
{
    return StoreXrecord(dictName, recordName, data);
}

int ArxDistionary::Arx_DeleteNamedObjDict(std::string const& dictName, std::string const& recordName)
{
    // Read access is enough here, because the erase is done through the xrecord, which is the
    // object opened for write.
    AcDbObjectPointer<AcDbDictionary> dictionary(FindDictionary(dictName), AcDb::kForRead);
    AcDbObjectPointer<AcDbXrecord> xrecord;
    if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(recordName.c_str(), xrecord, AcDb::kForWrite) != Acad::eOk)
        return 0;
    return xrecord->erase() == Acad::eOk ? 1 : 0;
}

int ArxDistionary::Arx_ReadDictRecNameArr(std::string const& dictName, ArxStringArray& names)
{
    names.removeAll();
    AcDbObjectPointer<AcDbDictionary> dictionary(FindDictionary(dictName), AcDb::kForRead);
    std::unique_ptr<AcDbDictionaryIterator> iterator;
    if (dictionary.openStatus() != Acad::eOk || dictionary->newIterator(iterator) != Acad::eOk)
        return 0;
    // Entries are listed by name without being opened, so those that are not xrecords appear too.
    // A dictionary with no entries still returns 1, which tells it from a missing one.
    for (; !iterator->done(); iterator->next())
        names.append(iterator->name());
    return 1;
}
