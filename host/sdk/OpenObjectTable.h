// Which objects of a database are open now, by handle, and how: at most one writer or any number
// of readers. A handful are open at a time while millions are opened one after another: up to
// eight entries sit in a small array searched end to end, which costs less than any hashing;
// beyond that they move to open addressing over a power-of-two array, until the last goes.
// Opening and closing allocate nothing and take no division.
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
        if (!m_hashed) {
            if (Access* found = findFew(handle))
                return *found;
            if (m_fewCount < kFew) {
                m_few[m_fewCount] = { handle, {} };
                return m_few[m_fewCount++].access;
            }
            spillFew();
        }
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
        if (!m_hashed)
            return findFew(handle);
        std::size_t const slot = slotOf(handle);
        return slot == kNone ? nullptr : &m_slots[slot].access;
    }
    bool contains(std::uint64_t handle) const { return (m_hashed ? slotOf(handle) : fewIndex(handle)) != kNone; }
    // Ends one access to the handle, which must be open that way; the entry goes with the last.
    void release(std::uint64_t handle, bool writer)
    {
        if (!m_hashed) {
            releaseFew(handle, writer);
            return;
        }
        std::size_t const slot = slotOf(handle);
        VERIFY(slot != kNone);
        if (endsLastAccess(m_slots[slot].access, writer))
            eraseSlot(slot);
        // Left empty, the table starts small again; the array keeps its memory for the next spill.
        if (m_size == 0)
            m_hashed = false;
    }
    bool empty() const { return m_hashed ? m_size == 0 : m_fewCount == 0; }

private:
    struct Slot {
        std::uint64_t handle { 0 };
        Access access;
    };
    static constexpr std::size_t kNone = ~std::size_t { 0 };
    static constexpr std::size_t kFew = 8;

    // Ends one access; true when none is left.
    static bool endsLastAccess(Access& access, bool writer)
    {
        if (writer)
            access.writer = false;
        else
            --access.readers;
        return !access.writer && access.readers == 0;
    }
    std::size_t fewIndex(std::uint64_t handle) const
    {
        for (std::size_t entry = 0; entry < m_fewCount; ++entry)
            if (m_few[entry].handle == handle)
                return entry;
        return kNone;
    }
    Access* findFew(std::uint64_t handle)
    {
        std::size_t const entry = fewIndex(handle);
        return entry == kNone ? nullptr : &m_few[entry].access;
    }
    void releaseFew(std::uint64_t handle, bool writer)
    {
        std::size_t const entry = fewIndex(handle);
        VERIFY(entry != kNone);
        if (endsLastAccess(m_few[entry].access, writer))
            m_few[entry] = m_few[--m_fewCount];
    }
    void spillFew()
    {
        m_hashed = true;
        for (std::size_t entry = 0; entry < m_fewCount; ++entry)
            (*this)[m_few[entry].handle] = m_few[entry].access;
        m_fewCount = 0;
    }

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

    Slot m_few[kFew] {};
    std::size_t m_fewCount { 0 };
    bool m_hashed { false };
    std::vector<Slot> m_slots;
    std::size_t m_size { 0 };
    unsigned m_shift { 64 };
};

}
