// A dictionary: named entries in order, each pointing at an object it owns hard or soft.
#pragma once

#include "host/base/AsciiCase.h"
#include "host/base/ErrorOr.h"
#include "host/db/Object.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace db {

struct DictionaryEntry {
    // UTF-8, spelled as given; compared without regard to ASCII case.
    std::string name;
    // May name an object that is not (yet) in the database: a loader adds entries before their objects.
    Handle value;
    // Written as a hard-owner pointer (DXF 360, as in extension dictionaries) rather than 350.
    // Whether the dictionary owns the object is the object's owner(), either way.
    bool hard_owned { false };
};

class Dictionary final : public Object {
public:
    static constexpr ObjectType object_type = ObjectType::Dictionary;

    Dictionary()
        : Object(object_type)
    {
    }

    // Entries in the order they were added.
    std::span<DictionaryEntry const> entries() const { return m_entries; }
    // The entry's value; Database::lookup gives the live object instead.
    std::optional<Handle> find(std::string_view name) const;
    DictionaryEntry const* entry_for(Handle value) const;

    // Refuses an empty name and a name already present in any case.
    base::ErrorOr<void> add(std::string name, Handle value, bool hard_owned);
    base::ErrorOr<void> rename(std::string_view name, std::string new_name);
    // Whether an entry was removed; O(entries).
    bool remove(std::string_view name);
    bool remove_value(Handle value);

    // DXF group 281: what a deep clone does with a duplicate name (1 keeps the existing entry).
    int cloning { 1 };
    // DXF group 280: entries are owned hard by default.
    bool hard_owner { false };

private:
    void remove_at(std::size_t index);

    std::vector<DictionaryEntry> m_entries;
    std::unordered_map<std::string, std::size_t, base::AsciiCaseInsensitiveHash, base::AsciiCaseInsensitiveEqual> m_index;
};

}
