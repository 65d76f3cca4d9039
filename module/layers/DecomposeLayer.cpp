// The DECOMPOSELAYER command's body; the decompose dialog comes with the layer decompose.
#include "module/layers/DecomposeLayer.h"

void RunDecomposeLayer()
{
}
