// Blocks of the object arena straight from mmap, returned whole with the arena.
#include "host/db/ObjectArena.h"

#include "host/base/Verify.h"

#include <sys/mman.h>

#include <algorithm>
#include <functional>
#include <new>

namespace db {

namespace {

// A small drawing takes one small block; each further block doubles, up to a size that keeps the
// unused end of the last block small against a drawing that needs it.
constexpr std::size_t first_block_size = 64 * 1024;
constexpr std::size_t max_block_size = 64 * 1024 * 1024;
// Memory that cannot be had is std::bad_alloc, as from operator new: a load fails with a message.
// Blocks are not advised as huge pages: where the kernel compacts memory to find one at the fault
// (transparent huge pages on madvise, as is usual), a load on a busy machine stalls there for
// longer than the page faults the huge pages save.
char* map_block(std::size_t size)
{
    void* const mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<char*>(mapped);
}

}

ObjectArena::~ObjectArena()
{
    for (Block const& block : m_blocks)
        ::munmap(block.start, block.size);
}

void* ObjectArena::allocate(std::size_t size)
{
    size = (size + alignment - 1) & ~(alignment - 1);
    VERIFY(size <= first_block_size);
    if (size > m_left)
        add_block();
    void* const memory = m_next;
    m_next += size;
    m_left -= size;
    return memory;
}

bool ObjectArena::holds(void const* memory) const
{
    // The newest block first: an object is mostly adopted right after it is made.
    return std::any_of(m_blocks.rbegin(), m_blocks.rend(), [&](Block const& block) {
        return std::less_equal<>()(block.start, memory) && std::less<>()(memory, block.start + block.size);
    });
}

void ObjectArena::add_block()
{
    std::size_t const size = m_blocks.empty() ? first_block_size : std::min(2 * m_blocks.back().size, max_block_size);
    // Room for the block's entry first, so that a mapped block is never lost to a failing push_back.
    if (m_blocks.size() == m_blocks.capacity())
        m_blocks.reserve(2 * m_blocks.size() + 1);
    m_blocks.push_back({ map_block(size), size });
    m_next = m_blocks.back().start;
    m_left = size;
}

}
