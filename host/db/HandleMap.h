// The owning index of a database's objects by handle: open addressing, as objects leave it only when undone.
#pragma once

#include "host/db/Handle.h"
#include "host/db/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace db {

class HandleMap {
    // Only the object, which knows its handle: a probe past a taken slot reads that object, but the
    // index of a large drawing takes half the memory and its inserts half the cache lines.
    using Slot = ObjectPtr<>;

public:
    HandleMap();
    ~HandleMap();
    HandleMap(HandleMap const&) = delete;
    HandleMap& operator=(HandleMap const&) = delete;

    // Where a handle is, or where it goes: one probe serves both the check for a taken handle and
    // the insert after it. Valid until the next insert.
    class Place {
    public:
        // Null when no object has the handle.
        Object* object() const { return m_slot->get(); }
        Handle handle() const { return m_handle; }

    private:
        friend class HandleMap;
        Place(Slot& slot, Handle handle, std::size_t size)
            : m_slot(&slot)
            , m_handle(handle)
            , m_size(size)
        {
        }
        Slot* m_slot;
        Handle m_handle;
        std::size_t m_size;
    };

    // Null when no object has the handle.
    Object* find(Handle handle) const;
    // The handle must not be null. Makes room for one more object first, so that the insert at the
    // place never has to move the table.
    Place place(Handle handle);
    // Takes ownership at a free place from the last call of place; the object must have the place's handle.
    Object& insert(Place place, ObjectPtr<> object);
    // Gives back the object of the handle, which must be here, and frees its handle: the undo
    // journal keeps an object that a step taken back had added, for the step to be brought back.
    ObjectPtr<> take(Handle handle);
    // Room for that many objects without growing: a loader sizes the table once from the file.
    void reserve(std::size_t count);
    std::size_t size() const { return m_size; }

private:
    std::size_t slot_index(Handle handle) const;
    void rehash(std::size_t capacity);

    std::vector<Slot> m_slots;
    std::size_t m_size { 0 };
};

}
