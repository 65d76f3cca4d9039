// The window system's entry in the system registry.
#include "host/sdk/WindowServices.h"

#include "host/sdk/AcRxDictionary.h"

namespace sdk {

namespace {

// Shared by registration, removal and lookup; a differing key in one of them would break
// running().
constexpr char const* services_key = "TessoraWindowServices";

}

ACRX_DEFINE_MEMBERS(WindowServices, AcRxObject)

WindowServices::WindowServices(win::WindowSystem& windows, win::Window& main_frame)
    : m_windows(windows)
    , m_main_frame(main_frame)
{
    // Only the address is published, so this object must stay in place until its destructor
    // removes the entry.
    acrxSysRegistry()->atPut(services_key, this);
}

WindowServices::~WindowServices()
{
    acrxSysRegistry()->remove(services_key);
}

WindowServices* WindowServices::running()
{
    return cast(acrxSysRegistry()->at(services_key));
}

}
