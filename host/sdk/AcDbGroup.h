// A group: an ordered list of entities, filed in the group dictionary under its name.
#pragma once

#include "host/sdk/AcDbObject.h"

#include <string>

namespace db {
class Group;
}

class AcDbGroup : public AcDbObject {
public:
    explicit AcDbGroup(char const* description = "");

    // Appends in O(1). The entity must be a live entity of the group's database. Like the
    // database, the group does not look for the entity among its members: appending one twice
    // lists it twice.
    Acad::ErrorStatus append(AcDbObjectId entityId);
    // Live members.
    std::uint32_t numEntities() const;
    // Live members in order; replaces the array's contents.
    Acad::ErrorStatus allEntityIds(AcDbObjectIdArray& entityIds) const;
    // The group's key in the group dictionary; empty when not filed there.
    std::string name() const;
    std::string description() const;
    Acad::ErrorStatus setDescription(char const* description);
    bool isSelectable() const;
    Acad::ErrorStatus setSelectable(bool selectable);

private:
    friend class sdk::Internals;
    struct View { };
    explicit AcDbGroup(View) { }
    db::Group& core() const;
};
