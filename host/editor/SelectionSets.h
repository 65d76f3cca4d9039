// The selection sets the host keeps for programs by number, from a selection until it is freed.
#pragma once

#include "host/db/Handle.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace editor {

class SelectionSets {
public:
    // A number no other kept set has, never 0.
    std::int64_t keep(std::vector<db::Handle> entities);
    // Null for a number that names no kept set.
    std::vector<db::Handle> const* find(std::int64_t number) const;
    // False for a number that names no kept set.
    bool free(std::int64_t number) { return m_sets.erase(number) > 0; }

private:
    std::unordered_map<std::int64_t, std::vector<db::Handle>> m_sets;
    std::int64_t m_next { 1 };
};

}
