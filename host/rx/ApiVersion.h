// The version of the module interface: a module built against another one is refused at load.
#pragma once

namespace rx {

// The SDK release whose interface the host implements; modules report theirs through acrxGetApiVersion.
constexpr int api_version = 15;

// Codes passed to and returned by a module's acrxEntryPoint (the SDK's AcRx::AppMsgCode and AppRetCode).
enum class AppMessage : int {
    Initialise = 1,
    Unload = 2,
};
enum class AppResult : int {
    Ok = 0,
    Error = 3,
};

}
