// Linear probing over a power-of-two table, kept at most half full.
#include "host/db/HandleMap.h"

#include "host/base/Verify.h"

namespace db {

namespace {

constexpr std::size_t initial_capacity = 1024;

// Handles are mostly consecutive; a multiplicative hash spreads them over the table.
std::size_t mix(std::uint64_t value) { return static_cast<std::size_t>((value * 0x9E3779B97F4A7C15ull) >> 16); }

}

HandleMap::HandleMap()
    : m_slots(initial_capacity)
{
}

HandleMap::~HandleMap() = default;

std::size_t HandleMap::slot_index(Handle handle) const
{
    std::size_t const mask = m_slots.size() - 1;
    std::size_t index = mix(handle.value) & mask;
    while (m_slots[index].handle && m_slots[index].handle != handle)
        index = (index + 1) & mask;
    return index;
}

Object* HandleMap::find(Handle handle) const
{
    if (!handle)
        return nullptr;
    return m_slots[slot_index(handle)].object.get();
}

Object& HandleMap::insert(Handle handle, std::unique_ptr<Object> object)
{
    VERIFY(handle && object);
    if (2 * (m_size + 1) > m_slots.size())
        grow();
    Slot& slot = m_slots[slot_index(handle)];
    VERIFY(!slot.handle);
    slot.handle = handle;
    slot.object = std::move(object);
    ++m_size;
    return *slot.object;
}

void HandleMap::grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    for (Slot& slot : old)
        if (slot.handle)
            m_slots[slot_index(slot.handle)] = std::move(slot);
}

}
