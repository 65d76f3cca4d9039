// Sorted insertion and the wrapping, case-insensitive searches of list entries.
#include "host/win/ItemList.h"

#include "host/base/AsciiCase.h"

#include <algorithm>

namespace win {

int ItemList::add(std::string text)
{
    auto position = m_items.end();
    if (m_sorted) {
        // The binary search relies on the entries already being in this same order. Adding "b" to
        // "A", "B", "C" stops at "B" and returns 1.
        position = std::lower_bound(m_items.begin(), m_items.end(), text, [](ListItem const& item, std::string const& t) {
            return base::compare_ignoring_ascii_case(item.text, t) < 0;
        });
    }
    // Insertion may move the storage, so the index is taken from the iterator that insert returns,
    // not from position.
    auto const inserted = m_items.insert(position, ListItem { std::move(text) });
    return int(inserted - m_items.begin());
}

int ItemList::insert(int index, std::string text)
{
    if (index == none)
        index = count();
    // An index equal to count() is valid and appends.
    if (index < 0 || index > count())
        return none;
    m_items.insert(m_items.begin() + index, ListItem { std::move(text) });
    return index;
}

int ItemList::remove(int index)
{
    if (!contains(index))
        return none;
    m_items.erase(m_items.begin() + index);
    return count();
}

template<typename Match>
int ItemList::find(int start, std::string_view text, Match match) const
{
    if (text.empty() || m_items.empty())
        return none;
    // With three entries and start 2, first is 3 and the modulo below visits 0, 1, 2, so start
    // itself comes last. A start of -1, or any other index out of range, begins at entry 0.
    int const first = contains(start) ? start + 1 : 0;
    for (int step = 0; step < count(); ++step) {
        int const i = (first + step) % count();
        if (match(at(i).text, text))
            return i;
    }
    return none;
}

int ItemList::find_prefix(int start, std::string_view text) const
{
    return find(start, text, [](std::string_view item, std::string_view t) { return base::starts_with_ignoring_ascii_case(item, t); });
}

int ItemList::find_exact(int start, std::string_view text) const
{
    return find(start, text, [](std::string_view item, std::string_view t) { return base::equals_ignoring_ascii_case(item, t); });
}

}
