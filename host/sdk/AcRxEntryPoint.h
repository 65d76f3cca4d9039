// What an application module exports for the host's loader, with C linkage.
//
//   extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
//   extern "C" int tessoraProcessAttach(void* instance);   // non-zero: attached
//   extern "C" int tessoraProcessDetach(void* instance);
//
// The loader calls process attach with the module's instance handle after mapping it, then the
// entry point with kInitAppMsg; unloading sends kUnloadAppMsg, then process detach. Attach and
// detach are ordinary exported functions, not library constructors, so the host decides when
// they run. acrxGetApiVersion comes with the facade (link tessora_module_entry); the loader
// refuses a module that lacks any of them.
#pragma once

#include "host/rx/ApiVersion.h"

extern "C" {
AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
int tessoraProcessAttach(void* instance);
int tessoraProcessDetach(void* instance);
int acrxGetApiVersion();
}
