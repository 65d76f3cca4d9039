// Memory for a database's objects in large blocks, returned all at once with the database.
#pragma once

#include <cstddef>
#include <vector>

namespace db {

// Objects never leave their database (erasing only marks them), so their memory need not be
// returned one object at a time. Loading a large drawing makes millions of entities: from blocks
// that grow to megabytes, they cost no heap allocation each.
class ObjectArena {
public:
    // Objects are aligned as new aligns them.
    static constexpr std::size_t alignment = alignof(std::max_align_t);

    ObjectArena() = default;
    ~ObjectArena();
    ObjectArena(ObjectArena const&) = delete;
    ObjectArena& operator=(ObjectArena const&) = delete;

    // Room for an object of that size (at most the first block's size), uninitialised.
    void* allocate(std::size_t size);
    // True for memory allocate gave.
    bool holds(void const* memory) const;

private:
    struct Block {
        char* start;
        std::size_t size;
    };
    void add_block();

    std::vector<Block> m_blocks;
    char* m_next { nullptr };
    std::size_t m_left { 0 };
};

}
