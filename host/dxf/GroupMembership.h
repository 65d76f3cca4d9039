// Which groups each entity is a member of, for the reactors members carry to their groups.
#pragma once

#include "host/db/Handle.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace dxf {

// Filled once, then asked entity by entity in writing order.
class GroupMembership {
public:
    void add(db::Handle member, db::Handle group) { m_pairs.push_back({ member, group }); }
    void finish();
    // Groups in the order they were added; empty for most entities.
    std::span<std::pair<db::Handle, db::Handle> const> groups_of(db::Handle member) const;

private:
    std::vector<std::pair<db::Handle, db::Handle>> m_pairs;
    // Entities are mostly written in the order they were grouped, so the next pair is tried first.
    mutable std::size_t m_hint { 0 };
};

}
