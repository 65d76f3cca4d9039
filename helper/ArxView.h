// The current view of the drawing window, and showing one entity in it.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcDbViewTableRecord.h"

class ArxView {
public:
    // Fills the record (a new one of the caller's) with the current view, for acedSetCurrentView.
    static int Arx_getCurView(AcDbViewTableRecord& view);
    // With fit 3 and mode 2: zooms to the entity's extents with a margin and highlights it.
    // 0 for an id that is not a live entity, or other numbers.
    static int Arx_DispEntToView(AcDbObjectId entityId, int fit, int mode);
};
