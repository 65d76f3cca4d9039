// The owning index of a database's objects by handle: open addressing, since objects are never removed.
#pragma once

#include "host/db/Handle.h"
#include "host/db/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace db {

class HandleMap {
public:
    HandleMap();
    ~HandleMap();
    HandleMap(HandleMap const&) = delete;
    HandleMap& operator=(HandleMap const&) = delete;

    // Null when no object has the handle.
    Object* find(Handle handle) const;
    // Takes ownership; the handle must be new (not null, not present).
    Object& insert(Handle handle, std::unique_ptr<Object> object);
    std::size_t size() const { return m_size; }

private:
    struct Slot {
        Handle handle;
        std::unique_ptr<Object> object;
    };
    std::size_t slot_index(Handle handle) const;
    void grow();

    std::vector<Slot> m_slots;
    std::size_t m_size { 0 };
};

}
