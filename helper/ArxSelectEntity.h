// A selection the user makes on the command line.
#pragma once

#include "host/sdk/AcDbObjectId.h"

class ArxSelectEntity {
public:
    // Replaces the array's contents with the entities chosen, in the order picked, each once;
    // empty (and 0) on Esc or Enter alone. The first form prompts "\n选择对象:".
    static int Arx_SelectEntity(AcDbObjectIdArray& entityIds);
    static int Arx_SelectEntity(char const* prompt, AcDbObjectIdArray& entityIds);
};
