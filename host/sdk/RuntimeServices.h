// Publishes the runtime's services in the system registry while the host runs: the dynamic
// linker and the document manager. For the program and test fixtures, not for modules.
#pragma once

#include "host/sdk/AcApDocManager.h"
#include "host/sdk/AcRxDynamicLinker.h"

namespace rx {
class Runtime;
}

namespace sdk {

class RuntimeServices {
public:
    explicit RuntimeServices(rx::Runtime& runtime);
    ~RuntimeServices();
    RuntimeServices(RuntimeServices const&) = delete;
    RuntimeServices& operator=(RuntimeServices const&) = delete;

private:
    AcRxDynamicLinker m_linker;
    AcApDocManager m_documents;
};

}
