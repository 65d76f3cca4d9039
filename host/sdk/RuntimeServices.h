// Publishes the runtime's services in the system registry while the host runs: the dynamic
// linker, the document manager, and the runtime itself for the facade's registry and file calls.
// For the program and test fixtures, not for modules.
#pragma once

#include "host/sdk/AcApDocManager.h"
#include "host/sdk/AcRxDynamicLinker.h"

namespace rx {
class Runtime;
}

namespace sdk {

class RuntimeServices : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(RuntimeServices)

    explicit RuntimeServices(rx::Runtime& runtime);
    ~RuntimeServices() override;
    RuntimeServices(RuntimeServices const&) = delete;
    RuntimeServices& operator=(RuntimeServices const&) = delete;

    // Null when no host runs.
    static RuntimeServices* running();
    rx::Runtime& runtime() { return m_runtime; }

private:
    rx::Runtime& m_runtime;
    AcRxDynamicLinker m_linker;
    AcApDocManager m_documents;
};

}
