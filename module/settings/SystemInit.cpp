// The SYSTEMINIT command's body; the settings dialog comes with the drawing settings.
#include "module/settings/SystemInit.h"

void RunSystemInit()
{
}
