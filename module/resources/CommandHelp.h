// The HELP line of each of the module's commands, kept with its other resources so that the
// command table registers its commands as it always has.
#pragma once

#include "host/sdk/AcRxResources.h"

extern AcRxCommandHelp const kCommandHelp[];
