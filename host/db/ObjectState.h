// Copies of what an object is, for the undo journal: kept before a change, put back by undo.
#pragma once

#include "host/db/Object.h"

#include <cstddef>

namespace db {

// Whether the database keeps the object's state for undo: tables and block markers hold nothing
// of their own beyond what their records and blocks say.
bool has_own_state(ObjectType type);

// A copy of the object in no database, of the object's own type. has_own_state must hold.
ObjectPtr<> copy_state(Object const& object);
// The same copy made in the memory given, which must be class_size of the type and aligned as
// new aligns; the caller owns it.
Object* copy_state_at(void* memory, Object const& object);
std::size_t class_size(ObjectType type);
// Makes the object what the copy says, as Object's assignment does: the handle and the erased
// mark stay. The database's indexes (layers, names, reference counts) are the caller's to mend.
void assign_state(Object& object, Object const& copy);

}
