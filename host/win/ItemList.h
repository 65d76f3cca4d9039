// The entries of a list box or of a combo box's list, with the window system's sorting and search rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win {

struct ListItem {
    std::string text;
    std::uintptr_t data { 0 };
    int check { 0 };
};

class ItemList {
public:
    // Failure of the searches and an index out of range.
    static constexpr int none = -1;

    explicit ItemList(bool sorted)
        : m_sorted(sorted)
    {
    }

    int count() const { return int(m_items.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    ListItem const& at(int index) const { return m_items[std::size_t(index)]; }
    ListItem& at(int index) { return m_items[std::size_t(index)]; }

    // Adds in sort order when sorted (ignoring case, before entries equal but for case), else at the end; returns the index.
    int add(std::string text);
    // Inserts at index (-1: the end) without sorting; returns the index or none when index is out of range.
    int insert(int index, std::string text);
    // Returns the remaining count, or none when index is out of range.
    int remove(int index);
    void clear() { m_items.clear(); }

    // Case-insensitive search that starts after start, wraps and checks start last; -1 searches all.
    // An empty text finds nothing.
    int find_prefix(int start, std::string_view text) const;
    int find_exact(int start, std::string_view text) const;

private:
    template<typename Match>
    int find(int start, std::string_view text, Match) const;

    bool m_sorted;
    std::vector<ListItem> m_items;
};

}
