// Where the build puts the modules that the runtime tests load: beside the test program.
#pragma once

#include <filesystem>
#include <string>

inline std::string module_folder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}
