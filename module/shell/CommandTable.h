// The module's thirteen commands in the group "TESSORAINIT": registered at initialisation when
// the helper library is loaded, removed at unload.
#pragma once

#include "host/sdk/AcEdCommandStack.h"

// Adds the command to the host's command stack; what the stack answers is not looked at.
void RegisterCommand(char const* groupName, char const* globalName, char const* localName, int flags, AcRxFunctionPtr function);
// Registers the table, in order, when "KestArxBase.arx" is loaded; otherwise nothing.
void LoadModuleCommands();
// Hides and destroys the layer panel when there is one, then removes the group; nothing to
// remove is not an error.
void UnloadModuleCommands();
