// Where the program finds its modules and data and keeps its configuration.
#pragma once

#include "host/app/Options.h"
#include "host/base/ErrorOr.h"
#include "host/rx/Runtime.h"

#include <filesystem>

namespace app {

// The folder the running program lies in.
base::ErrorOr<std::filesystem::path> program_folder();

// Modules: <program folder>/../lib/tessora where that folder exists (an installed program),
// else the program's folder itself (the build tree). Configuration: --home, else TESSORA_HOME,
// else $XDG_CONFIG_HOME/tessora, else ~/.config/tessora. Current: the process's working folder.
base::ErrorOr<rx::RuntimeFolders> host_folders(Options const& options);

// The installation folder --setup lays out when given none: the user's own, since the program's
// data folder of an installed program is not the user's to write. $XDG_DATA_HOME/tessora, else
// ~/.local/share/tessora.
base::ErrorOr<std::filesystem::path> default_installation_folder();

}
