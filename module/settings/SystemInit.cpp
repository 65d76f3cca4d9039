// The SYSTEMINIT command's body: the settings dialog stores everything itself on OK.
#include "module/settings/SystemInit.h"

#include "module/settings/DlgSystemInit.h"
#include "module/ui/ModalDialogRun.h"

void RunSystemInit()
{
    ModalDialogRun<CDlgSystemInit>();
}
