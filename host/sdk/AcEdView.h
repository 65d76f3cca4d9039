// The current view of the drawing window, in the SDK's names.
#pragma once

#include "host/sdk/AcadStatus.h"

class AcDbViewTableRecord;
class AcDbViewport;

// Shows the view: its centre (display coordinates about its target), height and width (at least
// that much is shown), target and twist. Only model space's one window is offered, so viewport
// must be null, and only views looking straight down (view direction along +Z); eInvalidInput
// otherwise, or when no drawing is open.
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* viewport);
