// Object lifetime and lazily created passthrough data.
#include "host/db/Object.h"

namespace db {

Object::~Object() = default;

Extras& Object::extras_for_update()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

}
