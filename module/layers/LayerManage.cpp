// The LAYERMANAGE command's body and the panel it keeps; the panel comes with the layer panel.
#include "module/layers/LayerManage.h"

std::unique_ptr<CAcUiDockControlBar> g_pLayerManager;

void RunLayerManage()
{
}
