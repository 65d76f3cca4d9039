// Registry values from the host's machine-wide store.
#include "helper/ArxRegedit.h"

#include "host/sdk/HostRegistry.h"

int ArxRegedit::Arx_GetValueToReg(std::string const& key, std::string const& valueName, std::string& text)
{
    return acrxRegistryGetValue(AcRxRegistryRoot::Machine, key.c_str(), valueName.c_str(), text) ? 1 : 0;
}
