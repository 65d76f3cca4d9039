// A dictionary of run-time objects by name: the host's system registry is one.
#pragma once

#include "host/sdk/AcRxObject.h"

#include <map>
#include <string>

// The dictionary does not own its entries: each service belongs to the part of the host that
// put it there and is removed by it.
class AcRxDictionary : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDictionary)

    // Null when the name has no entry.
    AcRxObject* at(char const* key) const;
    // Returns the entry the name had before, or null.
    AcRxObject* atPut(char const* key, AcRxObject* object);
    AcRxObject* remove(char const* key);
    bool has(char const* key) const { return at(key) != nullptr; }

private:
    std::map<std::string, AcRxObject*> m_entries;
};

// The host's system registry: "DynamicLinker", "ACAD_REGISTERED_COMMANDS" and the other
// services the host publishes while it runs.
AcRxDictionary* acrxSysRegistry();
