// Bitmaps 205 and 207, the frame dialog's orientation pictures: a sheet lying and a sheet standing,
// drawn as magenta outlines on silver.
#pragma once

#include "host/sdk/WinTypes.h"

// Registers both bitmaps for the module's instance.
void RegisterFramePictures(HINSTANCE instance);
