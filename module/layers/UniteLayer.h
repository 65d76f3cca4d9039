// The UNITELAYER command: ticked layers merged into a target layer.
#pragma once

void RunUniteLayer();
