// The LAYERMANAGE command: the dockable layer panel.
#pragma once

#include "host/sdk/kit/CAcUiDockControlBar.h"

#include <memory>

// The layer panel: made by the first LAYERMANAGE, destroyed only when the module unloads.
extern std::unique_ptr<CAcUiDockControlBar> g_pLayerManager;

void RunLayerManage();
