// The host's registry for modules: the machine-wide store (where the installation step records
// the installation folder) and the per-user store (remembered dialog values).
#pragma once

#include <string>

enum class AcRxRegistryRoot {
    Machine, // the platform's local-machine root: "SOFTWARE\..." keys
    User,    // the platform's current-user root
};

// Keys ("SOFTWARE\KORVALEN\TOVIX\V5") and value names ignore ASCII letter case. False, with text
// unchanged, when the value does not exist or no host runs.
bool acrxRegistryGetValue(AcRxRegistryRoot root, char const* key, char const* valueName, std::string& text);
// Written through at once; false when the store cannot be written or no host runs.
bool acrxRegistrySetValue(AcRxRegistryRoot root, char const* key, char const* valueName, char const* text);
