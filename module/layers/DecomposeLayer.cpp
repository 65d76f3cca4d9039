// The DECOMPOSELAYER command's body: the entities move inside the dialog, on OK.
#include "module/layers/DecomposeLayer.h"

#include "module/layers/DlgLayerDecompose.h"
#include "module/ui/ModalDialogRun.h"

void RunDecomposeLayer()
{
    ModalDialogRun<CDlgLayerDecompose>();
}
