// The file commands ask before a changed drawing is replaced or closed, and save only DXF.
#include "host/app/FileCommands.h"

#include "host/base/Utf8Text.h"
#include "host/base/Verify.h"
#include "host/editor/Editor.h"

namespace app {

FileCommands::FileCommands(editor::CommandStack& commands, DrawingSession& session)
    : m_commands(commands)
    , m_session(session)
{
    auto const add = [&](std::string name, std::function<void()> function, std::string description) {
        auto added = m_commands.add({ std::string(file_command_group), name, name, 0, std::move(function), std::move(description) });
        VERIFY(!added.is_error());
    };
    add("NEW", [this] { new_drawing(); }, "新建图形：从公制样板开始");
    add("OPEN", [this] { open_drawing(); }, "打开 DXF 图形，代替当前图形");
    add("QSAVE", [this] { quick_save(); }, "保存到图形自己的文件");
    add("SAVE", [this] { quick_save(); }, "保存到图形自己的文件");
    add("SAVEAS", [this] { save_as(); }, "另存为 DXF 文件，图形随之改名");
    add("CLOSE", [this] { end(RunEnd::Closed); }, "关闭图形，结束它的运行");
    add("QUIT", [this] { end(RunEnd::Quit); }, "退出程序");
}

FileCommands::~FileCommands() { m_commands.remove_group(file_command_group); }

void FileCommands::new_drawing()
{
    if (!m_session.settle_changes())
        return;
    // A new drawing from the template is made in memory and cannot fail to load.
    auto opened = m_session.open({}, true);
    VERIFY(!opened.is_error());
}

void FileCommands::open_drawing()
{
    if (!m_session.settle_changes())
        return;
    auto& input = m_session.host().editor().input();
    auto const path = input.get_text("\n输入要打开的图形文件名:");
    if (path.status != editor::InputStatus::Normal)
        return;
    auto opened = m_session.open(path.value, false);
    if (opened.is_error()) {
        auto& line = m_session.host().editor().command_line();
        line.print("\n无法打开 " + base::shown_safely(path.value) + ": " + opened.error().message());
        (void)line.reject(opened.error().message());
    }
}

void FileCommands::quick_save()
{
    // A copy: the save names the drawing again, through the very string it would otherwise read.
    std::string const path = m_session.document()->path();
    if (!path.empty()) {
        m_session.save_reported(path);
        return;
    }
    save_as();
}

void FileCommands::save_as()
{
    std::string const path = m_session.ask_file_name();
    if (!path.empty())
        m_session.save_reported(path);
}

void FileCommands::end(RunEnd end)
{
    if (m_session.settle_changes())
        m_session.request_end(end);
}

}
