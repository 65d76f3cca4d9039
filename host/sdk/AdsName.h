// Entity names of the ads interface and the object ids they stand for.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcadStatus.h"
#include "host/sdk/AdsCodes.h"

// The name of the object: its handle and a number of its database. eNullObjectId for the null id.
Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);
// The id a name stands for; eUnknownHandle when its database is gone, eNullObjectId for a zero name.
// The object itself is not looked at: opening the id tells whether it is still there.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, ads_name const name);

namespace sdk {
// A database's number in ads names; each database gets its own while it lives.
std::int64_t registerDatabase(AcDbDatabase& database);
void unregisterDatabase(std::int64_t serial);
}
