// Which objects of a database are open now, by handle, and how: at most one writer or any number
// of readers. A handful are open at a time while millions are opened one after another, so the
// table is open addressing over a power-of-two array: opening and closing allocate nothing and
// take no division, where a node-based map allocated a node and divided by a prime for each.
#pragma once

#include "host/base/Verify.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdk {

class OpenObjectTable {
public:
    struct Access {
        int readers { 0 };
        bool writer { false };
    };

    // The handle's entry, made without access when missing. Valid until the next call that adds
    // or removes an entry. Handles are never null.
    Access& operator[](std::uint64_t handle)
    {
        VERIFY(handle != 0);
        if ((m_size + 1) * 2 > m_slots.size())
            grow();
        std::size_t slot = home(handle);
        while (m_slots[slot].handle != 0 && m_slots[slot].handle != handle)
            slot = next(slot);
        if (m_slots[slot].handle == 0) {
            m_slots[slot] = { handle, {} };
            ++m_size;
        }
        return m_slots[slot].access;
    }
    // Null when the handle is not open.
    Access* find(std::uint64_t handle)
    {
        std::size_t const slot = slotOf(handle);
        return slot == kNone ? nullptr : &m_slots[slot].access;
    }
    bool contains(std::uint64_t handle) const { return slotOf(handle) != kNone; }
    // Ends one access to the handle, which must be open that way; the entry goes with the last.
    void release(std::uint64_t handle, bool writer)
    {
        std::size_t const slot = slotOf(handle);
        VERIFY(slot != kNone);
        Access& access = m_slots[slot].access;
        if (writer)
            access.writer = false;
        else
            --access.readers;
        if (!access.writer && access.readers == 0)
            eraseSlot(slot);
    }
    bool empty() const { return m_size == 0; }

private:
    struct Slot {
        std::uint64_t handle { 0 };
        Access access;
    };
    static constexpr std::size_t kNone = ~std::size_t { 0 };

    // The entries after the slot in its probe run move up, so that no search stops early at the gap.
    void eraseSlot(std::size_t gap)
    {
        --m_size;
        for (std::size_t slot = next(gap);; slot = next(slot)) {
            std::uint64_t const moved = m_slots[slot].handle;
            if (moved == 0)
                break;
            // An entry may fill the gap when its home does not lie cyclically in (gap, slot].
            std::size_t const wanted = home(moved);
            bool const staysAfterGap = gap < slot ? (gap < wanted && wanted <= slot) : (gap < wanted || wanted <= slot);
            if (!staysAfterGap) {
                m_slots[gap] = m_slots[slot];
                gap = slot;
            }
        }
        m_slots[gap] = {};
    }

    std::size_t home(std::uint64_t handle) const
    {
        // Fibonacci hashing: consecutive handles spread over the whole array.
        return static_cast<std::size_t>((handle * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    std::size_t slotOf(std::uint64_t handle) const
    {
        if (m_size == 0)
            return kNone;
        for (std::size_t slot = home(handle);; slot = next(slot)) {
            if (m_slots[slot].handle == handle)
                return slot;
            if (m_slots[slot].handle == 0)
                return kNone;
        }
    }
    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot {});
        m_shift = 64;
        for (std::size_t size = m_slots.size(); size > 1; size /= 2)
            --m_shift;
        m_size = 0;
        for (Slot const& slot : old)
            if (slot.handle != 0)
                (*this)[slot.handle] = slot.access;
    }

    std::vector<Slot> m_slots;
    std::size_t m_size { 0 };
    unsigned m_shift { 64 };
};

}
