// The runtime's entries in the system registry.
#include "host/sdk/RuntimeServices.h"

#include "host/rx/Runtime.h"

namespace sdk {

namespace {

// The constructor, the destructor and running() must agree on this key, since it is the only link
// between them.
constexpr char const* services_key = "TessoraRuntimeServices";

}

ACRX_DEFINE_MEMBERS(RuntimeServices, AcRxObject)

RuntimeServices::RuntimeServices(rx::Runtime& runtime)
    : m_runtime(runtime)
    , m_linker(runtime.applications())
    , m_documents(runtime.documents(), runtime.resources())
{
    // The registry receives addresses of this object's own members, so the entries hold only while
    // it lives; the destructor takes all three out again.
    acrxSysRegistry()->atPut("DynamicLinker", &m_linker);
    acrxSysRegistry()->atPut("AcApDocManager", &m_documents);
    acrxSysRegistry()->atPut(services_key, this);
}

RuntimeServices::~RuntimeServices()
{
    acrxSysRegistry()->remove(services_key);
    acrxSysRegistry()->remove("DynamicLinker");
    acrxSysRegistry()->remove("AcApDocManager");
}

RuntimeServices* RuntimeServices::running()
{
    // The checked cast gives null for an entry of another class.
    return cast(acrxSysRegistry()->at(services_key));
}

}
