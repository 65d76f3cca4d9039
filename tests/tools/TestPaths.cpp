// The folders CTest puts in each test's environment.
#include "tests/tools/TestPaths.h"

#include <cstdlib>
#include <stdexcept>

namespace test_tools {

namespace {

// Builds a path below a folder named by an environment variable; source_path and binary_path
// differ only in which variable they pass.
std::string below_folder_of(char const* variable, std::string_view relative)
{
    char const* folder = std::getenv(variable);
    // Empty counts as unset, or "a.dxf" would become "/a.dxf" at the filesystem root.
    if (!folder || !*folder)
        throw std::runtime_error(std::string(variable) + " is not set: run the tests through ctest");
    return std::string(folder) + "/" + std::string(relative);
}

}

std::string source_path(std::string_view relative) { return below_folder_of("TESSORA_SOURCE_DIR", relative); }

std::string binary_path(std::string_view relative) { return below_folder_of("TESSORA_BINARY_DIR", relative); }

}
