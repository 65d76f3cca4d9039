// Groups filed in the group dictionary under names that stay unique.
#include "helper/ArxGroup.h"

#include "helper/ArxDrawing.h"

#include "host/sdk/AcDbDictionary.h"
#include "host/sdk/AcDbGroup.h"

namespace {

// Tries the plain name first, then counts up from 2 until a name is free: with "Wall" and "Wall_2"
// filed, the result is "Wall_3". It only reads the dictionary and reserves nothing.
std::string FreeGroupName(AcDbDictionary const& groups, std::string const& name)
{
    if (!groups.has(name.c_str()))
        return name;
    for (int suffix = 2;; ++suffix) {
        std::string candidate = name + "_" + std::to_string(suffix);
        if (!groups.has(candidate.c_str()))
            return candidate;
    }
}

}

AcDbObjectId ArxGroup::Arx_CreateGroup(std::string const& name)
{
    AcDbDatabase* database = ArxDrawing::WorkingDatabase();
    AcDbObjectPointer<AcDbDictionary> groups;
    if (name.empty() || !database || database->getGroupDictionary(groups, AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbGroup> group;
    group.create();
    AcDbObjectId groupId;
    // The dictionary stays open for write from the name search to the filing, so the name found
    // free is still free when it is used.
    if (groups->setAt(FreeGroupName(*groups, name).c_str(), group, groupId) != Acad::eOk)
        return AcDbObjectId::kNull;
    return groupId;
}

int ArxGroup::Arx_addEntToGroup(AcDbObjectId groupId, AcDbObjectId entityId)
{
    AcDbObjectPointer<AcDbGroup> group(groupId, AcDb::kForWrite);
    return group.openStatus() == Acad::eOk && group->append(entityId) == Acad::eOk ? 1 : 0;
}
