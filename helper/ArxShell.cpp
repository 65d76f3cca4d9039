// Typed input for the current document's command line.
#include "helper/ArxShell.h"

#include "host/sdk/AcApDocManager.h"

int ArxShell::Arx_sendCommandToAutoCAD(std::string const& text)
{
    AcApDocManager* documents = acDocManagerPtr();
    return documents && documents->sendStringToExecute(documents->curDocument(), text.c_str()) == Acad::eOk ? 1 : 0;
}
