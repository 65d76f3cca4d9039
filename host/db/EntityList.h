// The entities of a block or a layer: a list of pointers that grows at its end.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>

namespace db {

class Entity;

// Grows with realloc, which moves a large list's pages to their new place instead of copying them
// into fresh memory: a million-entity drawing fills two such lists while it loads.
class EntityList {
public:
    EntityList() = default;
    EntityList(EntityList const&) = delete;
    EntityList& operator=(EntityList const&) = delete;

    void push_back(Entity* entity)
    {
        if (m_size == m_capacity)
            grow();
        m_entities.get()[m_size++] = entity;
    }
    // The list must not be empty.
    void pop_back() { --m_size; }
    Entity* back() const { return m_entities.get()[m_size - 1]; }
    Entity*& operator[](std::size_t index) { return m_entities.get()[index]; }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    operator std::span<Entity* const>() const { return { m_entities.get(), m_size }; }

private:
    struct Free {
        void operator()(Entity** entities) const { std::free(entities); }
    };
    void grow();

    std::unique_ptr<Entity*, Free> m_entities;
    std::size_t m_size { 0 };
    std::size_t m_capacity { 0 };
};

}
