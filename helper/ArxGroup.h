// Groups of entities in the group dictionary.
#pragma once

#include "host/sdk/AcDbObjectId.h"

#include <string>

class ArxGroup {
public:
    // Always a new group. When the name is taken the group gets the first free name of the form
    // NAME_2, NAME_3, ...; earlier groups are left alone. Null for an empty name.
    static AcDbObjectId Arx_CreateGroup(std::string const& name);
    // Appends the entity in O(1).
    static int Arx_addEntToGroup(AcDbObjectId groupId, AcDbObjectId entityId);
};
