// The base of the database objects the SDK hands out, and the typed opens that give them.
//
// An AcDbObject is either new (made by its caller, in no database yet) or an open view of an
// object of a database, for read or for write. Views are owned by an AcDbObjectPointer: one that
// goes out of scope closes its object, so nothing stays open for write by mistake.
#pragma once

#include "host/sdk/AcDb.h"
#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcadStatus.h"

#include "host/base/Verify.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace db {
class Object;
}
namespace sdk {
class Internals;
}

class AcDbEntity;

class AcDbObject {
public:
    virtual ~AcDbObject();
    AcDbObject(AcDbObject const&) = delete;
    AcDbObject& operator=(AcDbObject const&) = delete;

    // A command may open and close millions of objects, each through a view of its own: views
    // come from free lists of their size (sdk/ObjectMemory) rather than from the general heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    // Null while the object is new.
    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const;
    AcDbDatabase* database() const { return m_database; }
    bool isNewObject() const { return m_database == nullptr; }
    bool isErased() const;
    // A new object is open for write until it is added to a database.
    bool isReadEnabled() const { return m_open; }
    bool isWriteEnabled() const { return m_open && m_mode == AcDb::kForWrite; }

    // Needs the object open for write. Refused (eCannotBeErasedByCaller) for what the drawing
    // cannot lose: tables, model space, layer 0, the current layer, a layer in use, a referenced block.
    Acad::ErrorStatus erase();
    // From read to write: eWasOpenForRead while other readers hold it; eOk when already open for write.
    Acad::ErrorStatus upgradeOpen();
    // From write to read; eOk when already open for read. A new object stays writable.
    Acad::ErrorStatus downgradeOpen();
    // Ends the access; further calls through this object stop the program. Closing a new object
    // discards it (eNotInDatabase: it was never added).
    Acad::ErrorStatus close();

protected:
    // A view, attached by the facade when an object is opened.
    AcDbObject();
    // A new object with its core object.
    explicit AcDbObject(std::unique_ptr<db::Object> created);

    db::Object& coreObject() const;
    // Where the ids and names an object refers to (a layer, a style, entity names in its data)
    // are looked up: its own database, or for a new object the working one.
    AcDbDatabase* namingDatabase() const;
    // eOk when the object may be changed, else eNotOpenForWrite.
    Acad::ErrorStatus checkWritable() const;
    // Runs the edit when the object may be changed: eNotOpenForWrite, or the edit's own status
    // (eOk for an edit that returns nothing).
    template<class Edit>
    Acad::ErrorStatus change(Edit&& edit)
    {
        if (Acad::ErrorStatus const status = checkWritable(); status != Acad::eOk)
            return status;
        if constexpr (std::is_void_v<decltype(edit())>) {
            edit();
            return Acad::eOk;
        } else {
            return edit();
        }
    }

private:
    friend class sdk::Internals;

    db::Object* m_object { nullptr };
    std::unique_ptr<db::Object> m_created;
    AcDbDatabase* m_database { nullptr };
    AcDb::OpenMode m_mode { AcDb::kForWrite };
    bool m_open { false };
};

// Owns one AcDbObject: a new one (create) or an open one (open, acdbOpenObject); closes it at scope end.
template<class T>
class AcDbObjectPointer {
public:
    AcDbObjectPointer() = default;
    AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) { open(id, mode, openErased); }
    AcDbObjectPointer(AcDbObjectPointer&&) = default;
    AcDbObjectPointer& operator=(AcDbObjectPointer&&) = default;

    Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
    // A new object, made from the arguments.
    template<class... Args>
    Acad::ErrorStatus create(Args&&... args)
    {
        m_object = std::make_unique<T>(std::forward<Args>(args)...);
        m_status = Acad::eOk;
        return m_status;
    }
    // The status of the last open or create; eNullObjectId before either.
    Acad::ErrorStatus openStatus() const { return m_status; }
    // Closes now instead of at scope end; eNullObjectId when nothing is held.
    Acad::ErrorStatus close()
    {
        if (!m_object)
            return Acad::eNullObjectId;
        Acad::ErrorStatus const status = m_object->close();
        m_object.reset();
        return status;
    }

    T* object() const { return m_object.get(); }
    operator T*() const { return m_object.get(); }
    T* operator->() const
    {
        VERIFY(m_object);
        return m_object.get();
    }
    T& operator*() const { return *operator->(); }

    // Takes an object the facade opened, or nothing with the status of a failed open.
    void reset(std::unique_ptr<T> object, Acad::ErrorStatus status)
    {
        m_object = std::move(object);
        m_status = status;
    }

private:
    std::unique_ptr<T> m_object;
    Acad::ErrorStatus m_status { Acad::eNullObjectId };
};

namespace sdk {
// Opens without a class check; the shared first step of the typed opens.
Acad::ErrorStatus openAnyObject(std::unique_ptr<AcDbObject>& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased);
// Whether the object's view is an AcDbEntity.
bool isEntity(AcDbObject const& object);
// Closes an object that was opened as the wrong class; a failing close ends the program (acrx_abort).
void closeWrongClass(std::unique_ptr<AcDbObject> object);
}

// Opens the object as a T. Fails with eNullObjectId, eUnknownHandle (no such object),
// eWasErased (unless openErased), eWasOpenForWrite / eWasOpenForRead (it is open in a way that
// excludes the new access), or eNotThatKindOfClass (the object is of another class; it is closed again).
template<class T>
Acad::ErrorStatus acdbOpenObject(AcDbObjectPointer<T>& pointer, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
{
    // What the pointer held is closed first, so reopening the same object for write works.
    pointer.reset(nullptr, Acad::eNullObjectId);
    std::unique_ptr<AcDbObject> object;
    Acad::ErrorStatus const status = sdk::openAnyObject(object, id, mode, openErased);
    if (status != Acad::eOk) {
        pointer.reset(nullptr, status);
        return status;
    }
    // Most opens name the object's own class or ask for any entity: typeid compares one pointer
    // and the core knows its entities, where a dynamic_cast walks the bases comparing names
    // across the shared libraries.
    bool isT = false;
    if constexpr (std::is_same_v<T, AcDbEntity>) {
        isT = sdk::isEntity(*object);
    } else {
        // Through a reference, so that typeid's operand is a plain object, not a call.
        AcDbObject const& opened = *object;
        isT = typeid(opened) == typeid(T) || dynamic_cast<T*>(object.get());
    }
    if (!isT) {
        sdk::closeWrongClass(std::move(object));
        pointer.reset(nullptr, Acad::eNotThatKindOfClass);
        return Acad::eNotThatKindOfClass;
    }
    pointer.reset(std::unique_ptr<T>(static_cast<T*>(object.release())), Acad::eOk);
    return Acad::eOk;
}

inline Acad::ErrorStatus acdbOpenAcDbObject(AcDbObjectPointer<AcDbObject>& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
{
    return acdbOpenObject(object, id, mode, openErased);
}

template<class T>
Acad::ErrorStatus AcDbObjectPointer<T>::open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    return acdbOpenObject(*this, id, mode, openErased);
}
