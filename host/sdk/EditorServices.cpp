// The editor's entries in the system registry.
#include "host/sdk/EditorServices.h"

namespace sdk {

namespace {

// Registers the editor's command stack and the EditorServices object under fixed keys for as long
// as that object lives. running() finds the object again through its key.
constexpr char const* services_key = "TessoraEditorServices";
constexpr char const* command_stack_key = "ACAD_REGISTERED_COMMANDS";

}

ACRX_DEFINE_MEMBERS(EditorServices, AcRxObject)

EditorServices::EditorServices(editor::CommandStack& commands, editor::CommandLine& line, editor::EditorInput& input)
    : m_command_stack(commands)
    , m_line(line)
    , m_input(input)
{
    acrxSysRegistry()->atPut(command_stack_key, &m_command_stack);
    acrxSysRegistry()->atPut(services_key, this);
}

EditorServices::~EditorServices()
{
    // The entries point into this object, so they go before its members are destroyed.
    acrxSysRegistry()->remove(services_key);
    acrxSysRegistry()->remove(command_stack_key);
}

EditorServices* EditorServices::running()
{
    return cast(acrxSysRegistry()->at(services_key));
}

}
