// The installation folder from the registry value the installation step writes.
#include "module/settings/InstallPath.h"

#include "helper/ArxRegedit.h"

int GetInstallPath(std::string& path)
{
    int const found = ArxRegedit::Arx_GetValueToReg(kInstallKey, kInstallValue, path);
    if (found && (path.empty() || path.back() != '\\'))
        path += '\\';
    return found;
}
