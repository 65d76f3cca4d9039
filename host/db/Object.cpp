// Object lifetime and lazily created passthrough data.
#include "host/db/Object.h"

#include "host/base/Verify.h"

#include <memory>

namespace db {

// Copies, assigns and destroys the part that all objects share. Each copy gets its own Extras, so
// later changes to one object's passthrough data do not show in the other.
Object::~Object() = default;

static std::unique_ptr<Extras> copy_of(std::unique_ptr<Extras> const& extras)
{
    return extras ? std::make_unique<Extras>(*extras) : nullptr;
}

// m_in_arena and m_kept_for_undo are not copied and start false: a heap copy of an arena object
// must take the delete branch of ObjectDeleter.
Object::Object(Object const& other)
    : m_handle(other.m_handle)
    , m_owner(other.m_owner)
    , m_extras(copy_of(other.m_extras))
    , m_type(other.m_type)
    , m_erased(other.m_erased)
    , m_owns_entities(other.m_owns_entities)
{
}

Object& Object::operator=(Object const& other)
{
    VERIFY(m_type == other.m_type);
    if (this != &other) {
        m_owner = other.m_owner;
        m_extras = copy_of(other.m_extras);
    }
    return *this;
}

void ObjectDeleter::operator()(Object* object) const
{
    // Either branch runs the derived class's destructor, as ~Object is virtual.
    if (object->m_in_arena)
        std::destroy_at(object);
    else
        delete object;
}

Extras& Object::extras_for_update()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

}
