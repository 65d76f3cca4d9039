// Wiring the editor's parts together and registering the host's commands.
#include "host/editor/Editor.h"

#include "host/editor/UcsCommand.h"
#include "host/editor/ZoomCommand.h"
#include "host/editor/commands/LayerCommand.h"

namespace editor {

Editor::Editor(User& user, Transcript& transcript)
    : m_line(user, transcript)
    , m_variables([this] { return m_current_drawing; })
    , m_input(m_line, m_variables, [this] { return m_current_drawing; })
    , m_processor(m_line, m_input, m_commands, [this] { return m_current_drawing; })
{
    m_line.code_echo = [this] { return m_variables.command_echo(); };
    auto const host_command = [&](std::string name, int flags, std::function<void()> function) {
        auto added = m_commands.add({ std::string(host_command_group), name, name, flags, std::move(function) });
        VERIFY(!added.is_error());
    };
    host_command("ZOOM", Transparent, [this] { run_zoom(m_input, m_current_drawing); });
    host_command("UCS", 0, [this] { run_ucs(m_line, m_input, m_variables, m_current_drawing); });
    host_command("-LAYER", 0, [this] { run_layer(m_line, m_input, m_current_drawing); });
}

}
