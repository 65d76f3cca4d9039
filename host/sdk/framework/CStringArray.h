// The framework's growable array of strings, indexed from 0.
#pragma once

#include "host/sdk/framework/CString.h"

#include <vector>

class CStringArray {
public:
    int GetSize() const { return int(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }
    // Indexes must lie inside the array, as the framework asserts.
    CString const& GetAt(int index) const;
    CString& ElementAt(int index);
    void SetAt(int index, CString value) { ElementAt(index) = std::move(value); }
    CString const& operator[](int index) const { return GetAt(index); }
    CString& operator[](int index) { return ElementAt(index); }

    // Returns the new element's index.
    int Add(CString value);
    // An index past the end appends.
    void InsertAt(int index, CString value, int count = 1);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_items.clear(); }
    void Copy(CStringArray const& other) { m_items = other.m_items; }
    int Append(CStringArray const& other);
    void SetSize(int size) { m_items.resize(std::size_t(size < 0 ? 0 : size)); }

private:
    std::vector<CString> m_items;
};
