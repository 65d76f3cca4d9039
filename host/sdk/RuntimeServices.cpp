// The runtime's entries in the system registry.
#include "host/sdk/RuntimeServices.h"

#include "host/rx/Runtime.h"

namespace sdk {

RuntimeServices::RuntimeServices(rx::Runtime& runtime)
    : m_linker(runtime.applications())
    , m_documents(runtime.documents(), runtime.resources())
{
    acrxSysRegistry()->atPut("DynamicLinker", &m_linker);
    acrxSysRegistry()->atPut("AcApDocManager", &m_documents);
}

RuntimeServices::~RuntimeServices()
{
    acrxSysRegistry()->remove("DynamicLinker");
    acrxSysRegistry()->remove("AcApDocManager");
}

}
