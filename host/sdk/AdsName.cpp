// Entity names: handle and database number, mapped back through the live databases.
#include "host/sdk/AdsName.h"

#include "host/sdk/Internals.h"

#include <unordered_map>

namespace {

struct LiveDatabases {
    std::unordered_map<std::int64_t, AcDbDatabase*> bySerial;
    // Numbers are never reused, so a name of a closed drawing cannot reach a new one.
    std::int64_t lastSerial { 0 };
};

LiveDatabases& liveDatabases()
{
    static LiveDatabases databases;
    return databases;
}

}

namespace sdk {

std::int64_t registerDatabase(AcDbDatabase& database)
{
    LiveDatabases& live = liveDatabases();
    live.bySerial.emplace(++live.lastSerial, &database);
    return live.lastSerial;
}

void unregisterDatabase(std::int64_t serial)
{
    liveDatabases().bySerial.erase(serial);
}

}

Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    name[0] = static_cast<std::int64_t>(id.handleValue());
    name[1] = sdk::Internals::serial(*id.database());
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, ads_name const name)
{
    id = AcDbObjectId::kNull;
    if (name[0] == 0)
        return Acad::eNullObjectId;
    auto const& databases = liveDatabases().bySerial;
    auto const found = databases.find(name[1]);
    if (found == databases.end())
        return Acad::eUnknownHandle;
    id = sdk::Internals::idOf(*found->second, db::Handle { static_cast<std::uint64_t>(name[0]) });
    return Acad::eOk;
}
