// Groups over the core's groups.
#include "host/sdk/AcDbGroup.h"

#include "host/sdk/Internals.h"

#include "host/db/Group.h"

using sdk::Internals;

// Keeps an ordered list of entities with a description and a selectable flag. Description and flag
// can be used on a new group, but members and name depend on the database: until the group is
// filed, append refuses, allEntityIds gives an empty array and name an empty string.
AcDbGroup::AcDbGroup(char const* description)
    : AcDbObject(std::make_unique<db::Group>(description ? description : ""))
{
}

db::Group& AcDbGroup::core() const
{
    return static_cast<db::Group&>(coreObject());
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId entityId)
{
    return change([&] {
        if (isNewObject())
            return Acad::eNotInDatabase;
        db::Object* entity = nullptr;
        if (Acad::ErrorStatus const status = Internals::resolveIn(*database(), entityId, entity); status != Acad::eOk)
            return status;
        // Makes the cast below valid: the id of a layer, for example, resolves but stops here with
        // eNotThatKindOfClass.
        if (!db::Entity::is_entity_type(entity->type()))
            return Acad::eNotThatKindOfClass;
        core().append(static_cast<db::Entity&>(*entity));
        return Acad::eOk;
    });
}

std::uint32_t AcDbGroup::numEntities() const
{
    return static_cast<std::uint32_t>(core().members().count());
}

Acad::ErrorStatus AcDbGroup::allEntityIds(AcDbObjectIdArray& entityIds) const
{
    // Emptied before the test for a new group, so old ids do not survive in either case.
    entityIds.removeAll();
    if (isNewObject())
        return Acad::eOk;
    for (db::Entity const* member : core().members())
        entityIds.append(Internals::idOf(*database(), member));
    return Acad::eOk;
}

std::string AcDbGroup::name() const
{
    // The group does not hold its own name; the database finds it from the group.
    return isNewObject() ? std::string() : std::string(Internals::core(*database()).group_name(core()));
}

std::string AcDbGroup::description() const { return core().description; }

Acad::ErrorStatus AcDbGroup::setDescription(char const* description)
{
    return change([&] { core().description = description ? description : ""; });
}

bool AcDbGroup::isSelectable() const { return core().selectable; }

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable)
{
    return change([&] { core().selectable = selectable; });
}
