// Numbering kept selection sets.
#include "host/editor/SelectionSets.h"

namespace editor {

// Files each set under the next number of a rising counter, so that a freed number does not come
// to name another set.
std::int64_t SelectionSets::keep(std::vector<db::Handle> entities)
{
    std::int64_t const number = m_next++;
    m_sets.emplace(number, std::move(entities));
    return number;
}

std::vector<db::Handle> const* SelectionSets::find(std::int64_t number) const
{
    auto const found = m_sets.find(number);
    return found == m_sets.end() ? nullptr : &found->second;
}

}
