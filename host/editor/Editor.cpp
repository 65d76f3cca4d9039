// Wiring the editor's parts together and registering the host's commands.
#include "host/editor/Editor.h"

#include "host/editor/UcsCommand.h"
#include "host/editor/ZoomCommand.h"
#include "host/editor/commands/DraftingCommands.h"
#include "host/editor/commands/LayerCommand.h"

namespace editor {

// Builds the session's parts around one command line and registers the host's commands. Members
// are built in declaration order, so each part receives references to those before it. The lambdas
// read m_current_drawing when called, so set_current_drawing takes effect everywhere without
// rewiring.
Editor::Editor(User& user, Transcript& transcript)
    : m_line(user, transcript)
    , m_variables([this] { return m_current_drawing; })
    , m_input(m_line, m_variables, [this] { return m_current_drawing; })
    , m_processor(m_line, m_input, m_commands, [this] { return m_current_drawing; })
{
    // Set in the body because m_line is built before m_variables, which the hook reads.
    m_line.code_echo = [this] { return m_variables.command_echo(); };
    auto const host_command = [&](std::string name, int flags, std::function<void()> function, std::string description = {}) {
        auto added = m_commands.add({ std::string(host_command_group), name, name, flags, std::move(function), std::move(description) });
        VERIFY(!added.is_error());
    };
    // ZOOM alone is flagged Transparent among the commands registered directly here.
    host_command("ZOOM", Transparent, [this] { run_zoom(m_input, m_current_drawing); }, "缩放：范围(E)或窗口");
    host_command("UCS", 0, [this] { run_ucs(m_line, m_input, m_variables, m_current_drawing); }, "用户坐标系：世界、上一个、恢复、保存、删除或新原点");
    add_drafting_commands(m_commands, m_line, m_input, [this] { return m_current_drawing; });
    host_command("-LAYER", 0, [this] { run_layer(m_line, m_input, m_current_drawing); }, "图层：生成、设置、新建、开、关、颜色、冻结、解冻、锁定、解锁");
}

}
