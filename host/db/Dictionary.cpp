// Ordered dictionary entries with a case-insensitive name index.
#include "host/db/Dictionary.h"

namespace db {

// The index maps a name to its position in m_entries, so no scan is needed.
std::optional<Handle> Dictionary::find(std::string_view name) const
{
    auto const found = m_index.find(name);
    if (found == m_index.end())
        return std::nullopt;
    return m_entries[found->second].value;
}

// Scans in order, since only names are indexed. add accepts a handle that is already present, so
// the first of several matches wins. The pointer goes into m_entries: do not keep it across an add
// or a removal.
DictionaryEntry const* Dictionary::entry_for(Handle value) const
{
    for (DictionaryEntry const& entry : m_entries)
        if (entry.value == value)
            return &entry;
    return nullptr;
}

static base::Error entry_name_error(std::string_view name)
{
    if (name.empty())
        return base::Error::from_string("a dictionary entry needs a name");
    return base::Error::from_string("the dictionary already has an entry \"" + std::string(name) + "\"");
}

base::ErrorOr<void> Dictionary::add(std::string name, Handle value, bool hard_owned)
{
    if (name.empty() || m_index.contains(name))
        return entry_name_error(name);
    // Must precede push_back, while size() is still the new entry's position and name has not been
    // moved from.
    m_index.emplace(name, m_entries.size());
    m_entries.push_back({ std::move(name), value, hard_owned });
    return {};
}

base::ErrorOr<void> Dictionary::rename(std::string_view name, std::string new_name)
{
    auto const found = m_index.find(name);
    if (found == m_index.end())
        return base::Error::from_string("the dictionary has no entry \"" + std::string(name) + "\"");
    std::size_t const index = found->second;
    auto const clash = m_index.find(new_name);
    // A clash with the entry itself is allowed, so "Walls" can become "WALLS".
    if (new_name.empty() || (clash != m_index.end() && clash->second != index))
        return entry_name_error(new_name);
    // The old key goes first: if only the case changes, emplace would find an equal key and insert
    // nothing.
    m_index.erase(found);
    m_index.emplace(new_name, index);
    m_entries[index].name = std::move(new_name);
    return {};
}

bool Dictionary::remove(std::string_view name)
{
    auto const found = m_index.find(name);
    if (found == m_index.end())
        return false;
    remove_at(found->second);
    return true;
}

bool Dictionary::remove_value(Handle value)
{
    DictionaryEntry const* entry = entry_for(value);
    if (!entry)
        return false;
    remove_at(static_cast<std::size_t>(entry - m_entries.data()));
    return true;
}

void Dictionary::remove_at(std::size_t index)
{
    // Needs the entry's name, so it comes before the vector erase.
    m_index.erase(m_entries[index].name);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    // Later entries have moved down by one: removing index 1 of A, B, C, D takes C from 2 to 1 and
    // D from 3 to 2.
    for (std::size_t later = index; later < m_entries.size(); ++later)
        m_index[m_entries[later].name] = later;
}

}
