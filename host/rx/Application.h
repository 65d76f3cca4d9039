// A module loaded as an application: what the host knows about it while it is loaded.
#pragma once

#include "host/rx/ModuleLibrary.h"

#include <string>

namespace rx {

struct Application {
    std::string file_name; // "tessoraInit.arx": what "is the module loaded" compares, ignoring case
    ModuleLibrary library;
    // A new application is locked until it unlocks itself: a locked application refuses unload.
    bool locked { true };
    bool mdi_aware { false };
};

}
