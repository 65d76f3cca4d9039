// A view over stored object pointers that skips erased objects, so callers never see them.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>

namespace db {

// Stored is the pointer type held by the container; T is what the view hands out (a subclass of it).
template<typename T, typename Stored = T>
class LiveRange {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        Iterator() = default;
        Iterator(Stored* const* position, Stored* const* end)
            : m_position(position)
            , m_end(end)
        {
            skip_erased();
        }
        T* operator*() const { return static_cast<T*>(*m_position); }
        Iterator& operator++()
        {
            ++m_position;
            skip_erased();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(Iterator const& other) const { return m_position == other.m_position; }

    private:
        void skip_erased()
        {
            while (m_position != m_end && (*m_position)->is_erased())
                ++m_position;
        }
        Stored* const* m_position { nullptr };
        Stored* const* m_end { nullptr };
    };

    explicit LiveRange(std::span<Stored* const> items)
        : m_items(items)
    {
    }
    Iterator begin() const { return { m_items.data(), m_items.data() + m_items.size() }; }
    Iterator end() const { return { m_items.data() + m_items.size(), m_items.data() + m_items.size() }; }
    bool empty() const { return begin() == end(); }
    // Walks the items: O(n).
    std::size_t count() const { return static_cast<std::size_t>(std::distance(begin(), end())); }

private:
    std::span<Stored* const> m_items;
};

}
