// The facade's command stack over the editor's.
#include "host/sdk/AcEdCommandStack.h"

#include "host/editor/CommandStack.h"
#include "host/sdk/AcRxResources.h"

ACRX_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject)

AcEdCommandStack::AcEdCommandStack(editor::CommandStack& commands)
    : m_commands(commands)
{
}

Acad::ErrorStatus AcEdCommandStack::addCommand(char const* groupName, char const* globalName, char const* localName,
    int commandFlags, AcRxFunctionPtr function, AcEdUIContext*, int, void*, void**)
{
    // The pointers are tested before they are dereferenced or turned into strings. An empty group
    // name is accepted, while empty global and local names are not.
    if (!groupName || !globalName || !localName || !function || !*globalName || !*localName)
        return Acad::eInvalidInput;
    // The help text is looked up by global name now, at registration, so help that is to appear
    // with the command must be available before this call.
    auto added = m_commands.add(editor::Command {
        .group = groupName,
        .global_name = globalName,
        .local_name = localName,
        .flags = commandFlags,
        .function = function,
        .description = acrxFindCommandHelp(globalName),
    });
    // Every failure of add is reported as eDuplicateKey, whatever its cause.
    return added.is_error() ? Acad::eDuplicateKey : Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(char const* groupName)
{
    return groupName && m_commands.remove_group(groupName) ? Acad::eOk : Acad::eKeyNotFound;
}
