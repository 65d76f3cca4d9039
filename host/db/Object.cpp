// Object lifetime and lazily created passthrough data.
#include "host/db/Object.h"

#include <memory>

namespace db {

Object::~Object() = default;

void ObjectDeleter::operator()(Object* object) const
{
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
