// Blocks of the object arena straight from mmap, so that the large ones can be aligned and advised as huge pages.
#include "host/db/ObjectArena.h"

#include "host/base/Verify.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>

namespace db {

namespace {

// A small drawing takes one small block; each further block doubles, up to a size that keeps the
// unused end of the last block small against a drawing that needs it.
constexpr std::size_t first_block_size = 64 * 1024;
constexpr std::size_t max_block_size = 64 * 1024 * 1024;
// x86-64's huge page, which transparent huge pages use; the advice is ignored where they are off.
constexpr std::size_t huge_page_size = 2 * 1024 * 1024;

// Memory that cannot be had is std::bad_alloc, as from operator new: a load fails with a message.
char* map_block(std::size_t size)
{
    if (size < huge_page_size) {
        void* const mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<char*>(mapped);
    }
    // Over-map by one huge page, then unmap what lies outside the aligned block.
    std::size_t const mapped_size = size + huge_page_size;
    void* const mapped = ::mmap(nullptr, mapped_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto const address = reinterpret_cast<std::uintptr_t>(mapped);
    std::uintptr_t const start = (address + huge_page_size - 1) & ~(huge_page_size - 1);
    if (start > address)
        ::munmap(mapped, start - address);
    if (std::size_t const tail = address + mapped_size - (start + size); tail > 0)
        ::munmap(reinterpret_cast<void*>(start + size), tail);
    ::madvise(reinterpret_cast<void*>(start), size, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(start);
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
