// The module's resource table: dialog templates, bitmaps and strings by kind and id.
#pragma once

#include "host/sdk/WinTypes.h"

// Registers every entry of the table for the module's instance.
void RegisterModuleResources(HINSTANCE instance);
