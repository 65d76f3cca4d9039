// The MEMORYLAYER command's body: the memory dialog writes the drawing itself.
#include "module/layers/LayerMemory.h"

#include "module/layers/DlgLayerMemory.h"
#include "module/ui/ModalDialogRun.h"

void RunLayerMemory()
{
    ModalDialogRun<CDlgLayerMemory>();
}
