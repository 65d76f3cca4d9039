// The facade's own access to what its public classes keep private: core objects, ids and open states.
// Only the facade's sources include this; the add-on and the helper never see it.
#pragma once

#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbObject.h"
#include "host/sdk/AcGePoint2d.h"
#include "host/sdk/AcGePoint3d.h"

#include "host/base/ErrorOr.h"
#include "host/base/Geometry.h"
#include "host/db/Database.h"

#include <memory>
#include <type_traits>

namespace sdk {

class Internals {
public:
    static db::Database& core(AcDbDatabase const& database) { return *database.m_core; }
    static db::Object& core(AcDbObject const& object) { return object.coreObject(); }
    static std::int64_t serial(AcDbDatabase const& database) { return database.m_serial; }

    // Ids name their database as something to open objects through, even from a const view.
    static AcDbObjectId idOf(AcDbDatabase const& database, db::Handle handle)
    {
        return handle ? AcDbObjectId(const_cast<AcDbDatabase*>(&database), handle.value) : AcDbObjectId::kNull;
    }
    static AcDbObjectId idOf(AcDbDatabase const& database, db::Object const* object) { return object ? idOf(database, object->handle()) : AcDbObjectId::kNull; }
    static db::Handle handleOf(AcDbObjectId id) { return db::Handle { id.handleValue() }; }

    // The live (or, when asked, erased) core object of the id, or why there is none.
    static Acad::ErrorStatus resolve(AcDbObjectId id, db::Object*& object, bool includeErased = false);
    // The same, for an id that must belong to the given database.
    static Acad::ErrorStatus resolveIn(AcDbDatabase const& database, AcDbObjectId id, db::Object*& object);

    // The same, for an object that must be a T (eNotThatKindOfClass otherwise).
    template<class T>
    static Acad::ErrorStatus resolveAs(AcDbDatabase const& database, AcDbObjectId id, T*& object)
    {
        db::Object* found = nullptr;
        if (Acad::ErrorStatus const status = resolveIn(database, id, found); status != Acad::eOk)
            return status;
        if (found->type() != T::object_type)
            return Acad::eNotThatKindOfClass;
        object = static_cast<T*>(found);
        return Acad::eOk;
    }

    // Whether the facade holds the object open, for read or for write.
    static bool isOpen(AcDbDatabase const& database, db::Handle handle) { return database.m_open.contains(handle.value); }
    // A view of a core object of the database in the facade class of its type; registers the access.
    static Acad::ErrorStatus open(AcDbDatabase& database, db::Object& object, AcDb::OpenMode mode, std::unique_ptr<AcDbObject>& view);
    // Ends a view's access.
    static void release(AcDbObject& view);
    // Turns a view's read access into write access or back; the view is the only one when writing.
    static Acad::ErrorStatus changeMode(AcDbObject& view, AcDb::OpenMode mode);

    // A new object's core object, handed to the database that adds it.
    template<class T>
    static std::unique_ptr<T> takeCreated(AcDbObject& object)
    {
        VERIFY(object.isNewObject() && holds<T>(*object.m_created));
        return std::unique_ptr<T>(static_cast<T*>(object.m_created.release()));
    }
    // After the database took the core object: the new object becomes a view of it, open for write.
    static void becomeResident(AcDbObject& object, AcDbDatabase& database, db::Object& added);

    // Whether the object is one of the database's own (not of another database, not a stand-in).
    static bool belongsTo(AcDbDatabase const& database, db::Object const& object) { return core(database).find(object.handle()) == &object; }

    // The block of a new block reference whose id named no block: in no database, refused by all.
    static db::BlockRecord& noBlock();

private:
    // Whether the core object is a T, told by its type: a dynamic_cast for each entity added cost
    // a walk of the class tree comparing type names.
    template<class T>
    static bool holds(db::Object const& object)
    {
        if constexpr (std::is_same_v<T, db::Entity>)
            return db::Entity::is_entity_type(object.type());
        else if constexpr (std::is_same_v<T, db::SymbolRecord>)
            return db::SymbolRecord::is_record_type(object.type());
        else
            return std::is_same_v<T, db::Object>;
    }
    static std::unique_ptr<AcDbObject> makeView(db::Object& object);
    template<class T>
    static std::unique_ptr<AcDbObject> viewAs();
};

// Core errors carry messages for people; the facade's callers get this one status for them.
// Where a Part needs to tell failures apart, the facade checks before it calls the core.
template<typename T>
Acad::ErrorStatus statusOf(base::ErrorOr<T> const& result)
{
    return result.is_error() ? Acad::eInvalidInput : Acad::eOk;
}

inline base::Point3 toCore(AcGePoint3d const& p) { return { p.x, p.y, p.z }; }
inline base::Vector3 toCore(AcGeVector3d const& v) { return { v.x, v.y, v.z }; }
inline base::Point2 toCore(AcGePoint2d const& p) { return { p.x, p.y }; }
inline AcGePoint3d fromCore(base::Point3 const& p) { return { p.x, p.y, p.z }; }
inline AcGeVector3d fromCore(base::Vector3 const& v) { return { v.x, v.y, v.z }; }
inline AcGePoint2d fromCore(base::Point2 const& p) { return { p.x, p.y }; }

}
