// The installation step: lays out an installation folder (the title-bar and countersign-bar
// folders below it, with the program's own drawings copied in) and records it in the registry
// where the add-on looks for it.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/rx/RegistryFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Where the add-on looks for the installation folder.
inline constexpr std::string_view install_key = "SOFTWARE\\KORVALEN\\TOVIX\\V5";
inline constexpr std::string_view install_value = "installPath";

// The installation data beside the program: <program folder>/../share/tessora, which the build
// fills in the build tree and installing fills under the prefix.
std::filesystem::path program_data_folder(std::filesystem::path const& program_folder);

// Creates the folder and its block folders, copies the data folder's drawings that the folder
// lacks (existing files are kept), and records the folder as an absolute path. Returns one line
// per thing done; fails naming the path that could not be made or written.
base::ErrorOr<std::vector<std::string>> set_up_installation(rx::RegistryFile& machine_registry,
    std::filesystem::path const& folder, std::filesystem::path const& data_folder);

}
