// The version of the module interface, and the codes of its entry point.
#pragma once

namespace rx {

// The SDK release whose interface the host implements; modules report theirs through acrxGetApiVersion.
constexpr int api_version = 15;

}

// Codes passed to and returned by a module's acrxEntryPoint. They keep the SDK's names because
// they are part of the entry point's type, which the loader must call it through as modules
// define it; the facade publishes them from here. Their underlying type is fixed, so that any int
// is a valid value: a module ignores the codes it does not know, which need not be named here.
namespace AcRx {

enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
};

enum AppRetCode : int {
    kRetOK = 0,
    kRetError = 3,
};

}
