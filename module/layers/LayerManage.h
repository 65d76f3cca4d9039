// The LAYERMANAGE command: the dockable layer panel.
#pragma once

void RunLayerManage();
