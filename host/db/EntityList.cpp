// Growth of entity lists by doubling.
#include "host/db/EntityList.h"

#include <algorithm>
#include <new>

namespace db {

void EntityList::grow()
{
    constexpr std::size_t first_capacity = 16;
    std::size_t const capacity = std::max(first_capacity, 2 * m_capacity);
    // Pointers may move as bytes, as realloc moves them.
    auto* const grown = static_cast<Entity**>(std::realloc(m_entities.get(), capacity * sizeof(Entity*)));
    if (!grown)
        throw std::bad_alloc();
    // realloc has taken the old memory over.
    static_cast<void>(m_entities.release());
    m_entities.reset(grown);
    m_capacity = capacity;
}

}
