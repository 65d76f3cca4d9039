// Making a site coordinate system, or the world system "X-Y", the drawing's current UCS through
// the host's UCS command, so that the view follows to its plan.
#pragma once

#include "host/sdk/framework/CString.h"

// "X-Y" (byte for byte) makes the world UCS current; any other name first the world, then the
// named UCS restored from there. CMDECHO and UCSFOLLOW hold their earlier values afterwards.
void ActivateCoordinateSystem(CString name);
