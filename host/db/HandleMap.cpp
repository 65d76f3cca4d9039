// Linear probing over a power-of-two table, kept at most half full, with backward-shift removal.
#include "host/db/HandleMap.h"

#include "host/base/Verify.h"

#include <bit>

namespace db {

namespace {

constexpr std::size_t initial_capacity = 1024;

// Handles are mostly consecutive. Runs of them stay side by side in the table, so that a file's
// objects fill it a cache line at a time; the runs themselves are spread by a multiplicative hash,
// so that no pattern of handles piles up in one part of the table.
constexpr unsigned run_bits = 4;
std::size_t mix(std::uint64_t value)
{
    std::uint64_t const run = (value >> run_bits) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(((run >> 16) << run_bits) | (value & ((1u << run_bits) - 1)));
}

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
    while (m_slots[index] && m_slots[index]->handle() != handle)
        index = (index + 1) & mask;
    return index;
}

Object* HandleMap::find(Handle handle) const
{
    if (!handle)
        return nullptr;
    return m_slots[slot_index(handle)].get();
}

HandleMap::Place HandleMap::place(Handle handle)
{
    VERIFY(handle);
    if (2 * (m_size + 1) > m_slots.size())
        rehash(m_slots.size() * 2);
    return Place(m_slots[slot_index(handle)], handle, m_size);
}

Object& HandleMap::insert(Place place, ObjectPtr<> object)
{
    VERIFY(object && object->handle() == place.m_handle && place.m_size == m_size && !*place.m_slot);
    *place.m_slot = std::move(object);
    ++m_size;
    return **place.m_slot;
}

ObjectPtr<> HandleMap::take(Handle handle)
{
    VERIFY(handle);
    std::size_t const mask = m_slots.size() - 1;
    std::size_t hole = slot_index(handle);
    VERIFY(m_slots[hole]);
    ObjectPtr<> taken = std::move(m_slots[hole]);
    --m_size;
    // Backward shift: each later object of the probe run that may sit in the hole moves up, so
    // that no lookup stops early at the freed slot.
    for (std::size_t next = (hole + 1) & mask; m_slots[next]; next = (next + 1) & mask) {
        std::size_t const home = mix(m_slots[next]->handle().value) & mask;
        bool const home_after_hole = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!home_after_hole) {
            m_slots[hole] = std::move(m_slots[next]);
            hole = next;
        }
    }
    return taken;
}

void HandleMap::reserve(std::size_t count)
{
    std::size_t const capacity = std::bit_ceil(2 * count);
    if (capacity > m_slots.size())
        rehash(capacity);
}

void HandleMap::rehash(std::size_t capacity)
{
    std::vector<Slot> old(capacity);
    old.swap(m_slots);
    for (Slot& slot : old)
        if (slot)
            m_slots[slot_index(slot->handle())] = std::move(slot);
}

}
