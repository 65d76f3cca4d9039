// The host's file layer for modules: paths as the platform writes them ("\" separators, a
// leading "\" for the root, relative to the host's current folder), found on this file system
// with ASCII letter case ignored where a name does not exist as written.
#pragma once

#include <string>
#include <vector>

// The path to open on this system; "" when no host runs.
std::string acrxHostPath(char const* platformPath);
// The names of the files in the folder that match the pattern ("*.dwg"), sorted; empty when the
// folder does not exist or no host runs.
std::vector<std::string> acrxFindFiles(char const* platformFolder, char const* pattern);
