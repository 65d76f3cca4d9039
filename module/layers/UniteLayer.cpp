// The UNITELAYER command's body; the merge dialog comes with the layer merge.
#include "module/layers/UniteLayer.h"

void RunUniteLayer()
{
}
