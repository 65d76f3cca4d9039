// The product's installation folder, as the installation step records it in the registry, and
// the folders of title-bar and countersign-bar drawings below it.
#pragma once

#include <string>

inline constexpr char const* kInstallKey = "SOFTWARE\\KORVALEN\\TOVIX\\V5";
inline constexpr char const* kInstallValue = "installPath";
inline constexpr char const* kTitleBarFolder = "图框\\图签栏";
inline constexpr char const* kCountersignBarFolder = "图框\\会签栏";

// Replaces path with the recorded folder, ending in a backslash (an empty record gives "\"),
// and returns non-zero. 0, with path as the caller passed it, when nothing is recorded.
int GetInstallPath(std::string& path);
