// Dictionaries: objects filed under names that compare without regard to case, in the order added.
#pragma once

#include "host/sdk/AcDbObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace db {
class Dictionary;
}

// Walks the entries a dictionary had when the iterator was made, skipping objects erased since.
class AcDbDictionaryIterator {
public:
    explicit AcDbDictionaryIterator(std::vector<std::pair<std::string, AcDbObjectId>> entries);

    bool done() const;
    // Moves to the next entry; false when there is none.
    bool next();
    // The entry's name; empty when done.
    std::string name() const;
    // Null when done.
    AcDbObjectId objectId() const;

private:
    void skipErased();

    std::vector<std::pair<std::string, AcDbObjectId>> m_entries;
    std::size_t m_index { 0 };
};

class AcDbDictionary : public AcDbObject {
public:
    AcDbDictionary();

    bool has(char const* name) const;
    bool has(AcDbObjectId objectId) const;
    // eKeyNotFound when no entry has the name or its object is gone.
    Acad::ErrorStatus getAt(char const* name, AcDbObjectId& objectId) const;
    template<class T>
    Acad::ErrorStatus getAt(char const* name, AcDbObjectPointer<T>& object, AcDb::OpenMode mode) const
    {
        AcDbObjectId objectId;
        if (Acad::ErrorStatus const status = getAt(name, objectId); status != Acad::eOk)
            return status;
        return object.open(objectId, mode);
    }
    // eKeyNotFound when the object is not an entry of this dictionary.
    Acad::ErrorStatus nameAt(AcDbObjectId objectId, std::string& name) const;
    // Files a new object (a dictionary, an xrecord, a group) under the name; an object already
    // filed there is erased first. The dictionary must be open for write and in a database;
    // the new object is then open for write, closed by its owner as usual.
    Acad::ErrorStatus setAt(char const* name, AcDbObject* newValue, AcDbObjectId& objectId);
    std::uint32_t numEntries() const;
    Acad::ErrorStatus newIterator(std::unique_ptr<AcDbDictionaryIterator>& iterator) const;

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbDictionary(View) { }
    db::Dictionary& core() const;
};
