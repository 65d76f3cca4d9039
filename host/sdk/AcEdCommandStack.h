// The host's registered commands as the SDK shows them: groups of commands added and removed by modules.
#pragma once

#include "host/sdk/AcRxDictionary.h"
#include "host/sdk/AcadStatus.h"

namespace editor {
class CommandStack;
}

using AcRxFunctionPtr = void (*)();
class AcEdUIContext;

// Command flags as the SDK numbers them.
inline constexpr int ACRX_CMD_MODAL = 0x00;
inline constexpr int ACRX_CMD_TRANSPARENT = 0x01;
inline constexpr int ACRX_CMD_USEPICKSET = 0x02;

class AcEdCommandStack : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdCommandStack)

    explicit AcEdCommandStack(editor::CommandStack& commands);

    // eInvalidInput for a missing name or function, eDuplicateKey when the group has the name.
    // The user-interface context, function code and resource handle are accepted and not used.
    Acad::ErrorStatus addCommand(char const* groupName, char const* globalName, char const* localName, int commandFlags,
        AcRxFunctionPtr function, AcEdUIContext* context = nullptr, int functionCode = -1, void* resourceHandle = nullptr,
        void** commandReturned = nullptr);
    // eKeyNotFound when there is no such group.
    Acad::ErrorStatus removeGroup(char const* groupName);

private:
    editor::CommandStack& m_commands;
};

// The command stack of the running host, as the system registry holds it.
#define acedRegCmds AcEdCommandStack::cast(acrxSysRegistry()->at("ACAD_REGISTERED_COMMANDS"))
