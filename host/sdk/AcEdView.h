// The current view of the drawing window, in the SDK's names.
#pragma once

#include "host/sdk/AcadStatus.h"
#include "host/sdk/AdsCodes.h"

class AcDbViewTableRecord;
class AcDbViewport;

// Shows the view: its centre (display coordinates about its target), height and width (at least
// that much is shown), target and twist. Only model space's one window is offered, so viewport
// must be null, and only views looking straight down (view direction along +Z); eInvalidInput
// otherwise, or when no drawing is open.
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* viewport);

// How the display shows an entity of the working database: 1 draws it again, 2 takes it off the
// display, 3 highlights it, 4 ends the highlight. A null entity with mode 1 redraws the display,
// which keeps both. RTERROR for other modes, an entity of no open drawing, or when no host runs.
int acedRedraw(ads_name const entity, int mode);
