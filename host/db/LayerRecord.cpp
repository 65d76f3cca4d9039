// Layer properties and the swap-and-pop entity index.
#include "host/db/LayerRecord.h"

#include <string>

namespace db {

// Checks a layer's colour and lineweight before storing them, so a refused value leaves the old
// one in place, and keeps the entity index in step with the slot number held in each entity.
// attach and detach update both sides, which lets detach find its entity without a search.
base::ErrorOr<void> LayerRecord::set_colour(int colour)
{
    if (colour < 1 || colour > 255)
        return base::Error::from_string("layer colour index " + std::to_string(colour) + " is outside 1 to 255");
    m_colour = static_cast<std::int16_t>(colour);
    return {};
}

base::ErrorOr<void> LayerRecord::set_lineweight(int lineweight)
{
    if (lineweight == lineweight_by_layer || lineweight == lineweight_by_block || !is_valid_lineweight(lineweight))
        return base::Error::from_string("layer lineweight " + std::to_string(lineweight) + " is not a standard lineweight or Default");
    m_lineweight = static_cast<std::int16_t>(lineweight);
    return {};
}

void LayerRecord::attach(Entity& entity)
{
    entity.m_layer = this;
    entity.m_layer_slot = static_cast<std::uint32_t>(m_entities.size());
    m_entities.push_back(&entity);
}

void LayerRecord::detach(Entity& entity)
{
    VERIFY(entity.m_layer == this && m_entities[entity.m_layer_slot] == &entity);
    Entity* const last = m_entities.back();
    // With A, B, C in the list, detaching A puts C in slot 0 and shrinks the list to two. When the
    // entity is itself the last, both writes change nothing and only the pop counts.
    m_entities[entity.m_layer_slot] = last;
    last->m_layer_slot = entity.m_layer_slot;
    m_entities.pop_back();
}

}
