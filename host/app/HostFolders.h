// Where the program finds its modules and keeps its configuration.
#pragma once

#include "host/app/Options.h"
#include "host/base/ErrorOr.h"
#include "host/rx/Runtime.h"

namespace app {

// Modules: the folder of the program itself. Configuration: --home, else TESSORA_HOME, else
// $XDG_CONFIG_HOME/tessora, else ~/.config/tessora. Current: the process's working folder.
base::ErrorOr<rx::RuntimeFolders> host_folders(Options const& options);

}
