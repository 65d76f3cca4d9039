// The MEMORYLAYER command: named layer on/off states.
#pragma once

void RunLayerMemory();
