// The host's application services: the one place the working database is kept.
#include "host/sdk/AcDbHostApplicationServices.h"

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}

AcDbDatabase* acdbCurDwg()
{
    return acdbHostApplicationServices()->workingDatabase();
}
