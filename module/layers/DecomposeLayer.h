// The DECOMPOSELAYER command: picked entities moved to another layer.
#pragma once

void RunDecomposeLayer();
