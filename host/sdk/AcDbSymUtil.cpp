// Well-known records straight from the core drawing.
#include "host/sdk/AcDbSymUtil.h"

#include "host/db/Database.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/Internals.h"

// Takes the model space record straight from the core drawing and turns it into an id, with no
// block table opened.
AcDbObjectId AcDbSymUtilServices::blockModelSpaceId(AcDbDatabase* database) const
{
    if (!database)
        return AcDbObjectId::kNull;
    return sdk::Internals::idOf(*database, &sdk::Internals::core(*database).model_space());
}

// One shared, stateless instance, made at the first call; callers must not delete it.
AcDbSymUtilServices const* acdbSymUtil()
{
    static AcDbSymUtilServices const services;
    return &services;
}
