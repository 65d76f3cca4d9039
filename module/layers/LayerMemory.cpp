// The MEMORYLAYER command's body; the memory dialog comes with the layer-state memory.
#include "module/layers/LayerMemory.h"

void RunLayerMemory()
{
}
