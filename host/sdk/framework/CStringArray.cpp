// The framework's string array over a vector.
#include "host/sdk/framework/CStringArray.h"

#include "host/base/Verify.h"

#include <algorithm>

// Implements the string array's element access and edits on a vector, checking int indexes with
// VERIFY before they become vector positions.
CString const& CStringArray::GetAt(int index) const
{
    VERIFY(index >= 0 && index < GetSize());
    return m_items[std::size_t(index)];
}

CString& CStringArray::ElementAt(int index)
{
    VERIFY(index >= 0 && index < GetSize());
    return m_items[std::size_t(index)];
}

int CStringArray::Add(CString value)
{
    m_items.push_back(std::move(value));
    return GetUpperBound();
}

void CStringArray::InsertAt(int index, CString value, int count)
{
    VERIFY(index >= 0 && count >= 0);
    // An index past the end is cut to the size, leaving no gap: in an array of 2, index 5 inserts
    // at 2.
    auto const at = m_items.begin() + std::min(index, GetSize());
    m_items.insert(at, std::size_t(count), value);
}

void CStringArray::RemoveAt(int index, int count)
{
    // A count of 0 passes even at the end and erases nothing.
    VERIFY(index >= 0 && count >= 0 && index + count <= GetSize());
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
}

int CStringArray::Append(CStringArray const& other)
{
    // The size before the insert is the index of the first appended element.
    int const first = GetSize();
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return first;
}
