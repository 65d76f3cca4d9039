// The LAYERMANAGE command's body; the panel comes with the layer panel.
#include "module/layers/LayerManage.h"

void RunLayerManage()
{
}
