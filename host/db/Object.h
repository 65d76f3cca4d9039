// The base of everything a drawing holds: a handle, an owner, an erased mark and passthrough data.
#pragma once

#include "host/db/Extras.h"
#include "host/db/Handle.h"

#include <cstdint>
#include <memory>

namespace db {

enum class ObjectType : std::uint8_t {
    SymbolTable,
    LayerRecord,
    LinetypeRecord,
    TextStyleRecord,
    UcsRecord,
    ViewRecord,
    BlockRecord,
    OpaqueRecord,
    BlockBegin,
    BlockEnd,
    Line,
    LwPolyline,
    Text,
    BlockReference,
    Circle,
    Arc,
    Point,
    OpaqueEntity,
    Dictionary,
    Xrecord,
    Group,
    OpaqueObject,
};

class Database;
class Object;

// The objects of a DXF file's OBJECTS section: neither tables, records, block markers nor entities.
constexpr bool is_non_graphical_type(ObjectType type) { return type >= ObjectType::Dictionary; }

// Deletes an object made by new; one made in a database's arena (Database::make) is only
// destroyed, since the arena holds its memory until the database goes.
struct ObjectDeleter {
    ObjectDeleter() = default;
    // So that a std::unique_ptr of an object made by new converts to an ObjectPtr.
    template<typename T>
    ObjectDeleter(std::default_delete<T>)
    {
    }
    void operator()(Object* object) const;
};

template<typename T = Object>
using ObjectPtr = std::unique_ptr<T, ObjectDeleter>;

// Objects live as long as their Database, erased or not, so pointers to them stay valid; the one
// exception is an object whose step was undone and then dropped by a new step (see UndoJournal).
// Handle, owner and erased state change only through the Database, which keeps its indexes right.
class Object {
public:
    virtual ~Object();

    ObjectType type() const { return m_type; }
    // Null until the object joins a database.
    Handle handle() const { return m_handle; }
    // Null for the root objects (tables, the named-object dictionary) and before joining a database.
    Handle owner() const { return m_owner; }
    bool is_erased() const { return m_erased; }
    // An entity followed by entities of its own (an INSERT's attributes, a POLYLINE's vertices).
    bool owns_entities() const { return m_owns_entities; }

    // Null when the object carries nothing beyond what is modelled.
    Extras const* extras() const { return m_extras.get(); }
    // Creates the passthrough data on first use.
    Extras& extras_for_update();

protected:
    explicit Object(ObjectType type)
        : m_type(type)
    {
    }
    // For the undo journal's copies of an object's state and for moving a new entity into its
    // database's arena (see ObjectState.h): a copy is in no arena unless the database says so.
    // Assigning takes the owner and the passthrough data; the handle, the type and the erased mark
    // stay, since only the database changes those.
    Object(Object const& other);
    Object& operator=(Object const& other);

private:
    friend class Database;
    friend struct ObjectDeleter;

    Handle m_handle {};
    Handle m_owner {};
    std::unique_ptr<Extras> m_extras;
    ObjectType m_type;
    bool m_erased { false };
    // Set on an entity that owns entities of its own (attributes, vertices), which erasing it takes along.
    bool m_owns_entities { false };
    // Made in its database's arena, which holds its memory.
    bool m_in_arena { false };
    // The open undo step keeps the object's state from before it (Database::keep_for_undo).
    bool m_kept_for_undo { false };
};

}
