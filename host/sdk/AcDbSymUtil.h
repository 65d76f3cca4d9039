// The SDK's symbol utilities: well-known records of a drawing without a lookup by name.
#pragma once

#include "host/sdk/AcDbObjectId.h"

class AcDbDatabase;

class AcDbSymUtilServices {
public:
    // Null for no database.
    AcDbObjectId blockModelSpaceId(AcDbDatabase* database) const;
};

AcDbSymUtilServices const* acdbSymUtil();
