// Platform paths over the runtime's file layer.
#include "host/sdk/HostFiles.h"

#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"

// Both functions find the running host through RuntimeServices and hand the request to its
// runtime's file layer. With no host or a null argument they return an empty result before
// touching it.
std::string acrxHostPath(char const* platformPath)
{
    auto* services = sdk::RuntimeServices::running();
    if (!services || !platformPath)
        return {};
    return services->runtime().files().to_host_path(platformPath);
}

std::vector<std::string> acrxFindFiles(char const* platformFolder, char const* pattern)
{
    auto* services = sdk::RuntimeServices::running();
    if (!services || !platformFolder || !pattern)
        return {};
    return services->runtime().files().find_files(platformFolder, pattern);
}
