// Named run-time objects and the system registry that holds the host's services.
#include "host/sdk/AcRxDictionary.h"

// Looks objects up by exact, case-sensitive name and hands displaced pointers back to the caller
// without deleting them. A null key is answered with null throughout.
ACRX_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)

AcRxObject* AcRxDictionary::at(char const* key) const
{
    if (!key)
        return nullptr;
    auto const found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : found->second;
}

AcRxObject* AcRxDictionary::atPut(char const* key, AcRxObject* object)
{
    if (!key)
        return nullptr;
    // The old entry must go first, because emplace leaves an existing key as it is. A null object
    // therefore just clears the name.
    AcRxObject* previous = remove(key);
    if (object)
        m_entries.emplace(key, object);
    return previous;
}

AcRxObject* AcRxDictionary::remove(char const* key)
{
    if (!key)
        return nullptr;
    auto const found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    AcRxObject* previous = found->second;
    m_entries.erase(found);
    return previous;
}

AcRxDictionary* acrxSysRegistry()
{
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static AcRxDictionary registry;
    return &registry;
}
