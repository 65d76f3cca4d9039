// A module that only records what the loader does to it; variants leave out or break one part.
#include "host/sdk/AcRxEntryPoint.h"

#include <string>

namespace {

// Keeps a running text of the attach, detach and entry-point calls it receives, each ended by a
// semicolon, so that a test can compare their order through probeLog.
std::string g_log;
void* g_instance = nullptr;

void record(std::string const& event) { g_log += event + ";"; }

}

extern "C" {

// The pointer holds only until the next recorded event, as appending may move the text.
char const* probeLog() { return g_log.c_str(); }

int tessoraProcessAttach(void* instance)
{
    record(g_instance && g_instance != instance ? "attach(other instance)" : "attach");
    g_instance = instance;
    return 1;
}

int tessoraProcessDetach(void* instance)
{
    record(instance == g_instance ? "detach" : "detach(wrong instance)");
    return 1;
}

int acrxGetApiVersion()
{
#ifdef PROBE_API_VERSION
    return PROBE_API_VERSION;
#else
    return 15;
#endif
}

#ifndef PROBE_WITHOUT_ENTRY_POINT
AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* application_id)
{
    // Recorded before the failure check, so a message answered with an error is still in the log.
    record("message " + std::to_string(message) + (application_id ? "" : " without id"));
#ifdef PROBE_FAILS_MESSAGE
    if (message == PROBE_FAILS_MESSAGE)
        return AcRx::kRetError;
#endif
    return AcRx::kRetOK;
}
#endif
}
