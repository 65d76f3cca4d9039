// A group: an ordered, possibly huge, list of entities with a description.
#pragma once

#include "host/db/Entity.h"
#include "host/db/LiveRange.h"
#include "host/db/Object.h"

#include <span>
#include <string>
#include <vector>

namespace db {

// The group's name is its key in the ACAD_GROUP dictionary (Database::group_name).
// Members do not record their groups: a writer derives their reactors from the groups.
class Group final : public Object {
public:
    static constexpr ObjectType object_type = ObjectType::Group;

    explicit Group(std::string description = {})
        : Object(object_type)
        , description(std::move(description))
    {
    }

    // O(1) amortised, and so without a check for an entity already in the group: a caller
    // that must not add one twice checks before.
    void append(Entity& entity) { m_members.push_back(&entity); }
    void reserve(std::size_t count) { m_members.reserve(count); }
    // Live members in order.
    LiveRange<Entity> members() const { return LiveRange<Entity>(std::span<Entity* const>(m_members)); }

    std::string description;
    bool selectable { true };
    // Unnamed groups have a generated key ("*A1").
    bool unnamed { false };

private:
    std::vector<Entity*> m_members;
};

}
