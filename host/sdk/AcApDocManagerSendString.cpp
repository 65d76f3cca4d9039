// Text sent to the command line by code, queued as if the user typed it.
#include "host/sdk/AcApDocManager.h"

#include "host/sdk/EditorServices.h"

#include "host/editor/CommandLine.h"

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, char const* text, bool, bool, bool)
{
    sdk::EditorServices* services = sdk::EditorServices::running();
    if (!services || !text || !document || document != curDocument())
        return Acad::eInvalidInput;
    services->line().queue_typed(text);
    return Acad::eOk;
}
