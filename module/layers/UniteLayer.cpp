// The UNITELAYER command's body: every merge happens inside the dialog.
#include "module/layers/UniteLayer.h"

#include "module/layers/DlgLayerUnite.h"
#include "module/ui/ModalDialogRun.h"

void RunUniteLayer()
{
    ModalDialogRun<CDlgLayerUnite>();
}
