// The SDK's growable array, over std::vector.
//
// The SDK grows its arrays by a fixed step; ours grow geometrically, so appending n items stays
// linear. The step is accepted where callers name it and changes nothing else that can be seen.
#pragma once

#include "host/base/Verify.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

template<typename T>
class AcArray {
public:
    AcArray() = default;
    explicit AcArray(int physicalLength, int /*growLength*/ = 8) { m_items.reserve(static_cast<std::size_t>(std::max(physicalLength, 0))); }
    AcArray(std::initializer_list<T> items)
        : m_items(items)
    {
    }
    AcArray(AcArray const&) = default;
    AcArray(AcArray&& other) noexcept
        : m_items(std::move(other.m_items))
    {
        ++other.m_rewrites;
    }
    AcArray& operator=(AcArray const& other)
    {
        m_items = other.m_items;
        ++m_rewrites;
        return *this;
    }
    AcArray& operator=(AcArray&& other) noexcept
    {
        m_items = std::move(other.m_items);
        ++m_rewrites;
        ++other.m_rewrites;
        return *this;
    }
    ~AcArray() = default;

    // Counts what may have changed items already in the array: every non-const access but an
    // append. An index kept beside the array holds while the count stays and the array only grew.
    std::uint64_t rewrites() const { return m_rewrites; }

    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return m_items.empty(); }

    // The index of the new item.
    int append(T item)
    {
        m_items.push_back(std::move(item));
        return length() - 1;
    }
    AcArray& append(AcArray const& other)
    {
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return *this;
    }
    // Index 0 to length(); other indexes leave the array unchanged.
    AcArray& insertAt(int index, T item)
    {
        if (index >= 0 && index <= length())
            m_items.insert(m_items.begin() + index, std::move(item));
        ++m_rewrites;
        return *this;
    }
    // An index outside the array leaves it unchanged.
    AcArray& removeAt(int index)
    {
        if (index >= 0 && index < length())
            m_items.erase(m_items.begin() + index);
        ++m_rewrites;
        return *this;
    }
    AcArray& removeAll()
    {
        m_items.clear();
        ++m_rewrites;
        return *this;
    }
    // Shortens the array, or lengthens it with default items.
    AcArray& setLogicalLength(int count)
    {
        m_items.resize(static_cast<std::size_t>(std::max(count, 0)));
        ++m_rewrites;
        return *this;
    }

    // A bad index stops the program with its place instead of reading beyond the array.
    T& at(int index)
    {
        VERIFY(index >= 0 && index < length());
        ++m_rewrites;
        return m_items[static_cast<std::size_t>(index)];
    }
    T const& at(int index) const
    {
        VERIFY(index >= 0 && index < length());
        return m_items[static_cast<std::size_t>(index)];
    }
    T& operator[](int index) { return at(index); }
    T const& operator[](int index) const { return at(index); }
    T& first() { return at(0); }
    T& last() { return at(length() - 1); }

    bool contains(T const& item) const { return std::find(m_items.begin(), m_items.end(), item) != m_items.end(); }
    // The first index of item, or -1.
    int find(T const& item) const
    {
        auto const it = std::find(m_items.begin(), m_items.end(), item);
        return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
    }

    T* asArrayPtr()
    {
        ++m_rewrites;
        return m_items.data();
    }
    T const* asArrayPtr() const { return m_items.data(); }
    auto begin()
    {
        ++m_rewrites;
        return m_items.begin();
    }
    auto end()
    {
        ++m_rewrites;
        return m_items.end();
    }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(AcArray const& other) const { return m_items == other.m_items; }

private:
    std::vector<T> m_items;
    std::uint64_t m_rewrites { 0 };
};

using AcGeDoubleArray = AcArray<double>;
