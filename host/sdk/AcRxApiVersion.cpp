// The version handshake, compiled into every module so that it reports the interface it was built against.
#include "host/rx/ApiVersion.h"
#include "host/sdk/AcRxEntryPoint.h"

int acrxGetApiVersion()
{
    return rx::api_version;
}
