// ARX at the command line.
#include "host/rx/ArxCommand.h"

#include "host/editor/CommandLine.h"
#include "host/editor/CommandStack.h"
#include "host/editor/EditorInput.h"
#include "host/rx/ApplicationManager.h"

namespace rx {

namespace {

// Runs one ARX dialogue: ask for an option, then either list the applications or ask for a file
// and hand it to the ApplicationManager. The outcome is printed as a single message, taken from
// the manager's error when it refuses. Cancelled or empty input ends the command without a
// message.
constexpr std::string_view option_prompt = "\n输入选项 [?/加载(L)/卸载(U)]: ";
constexpr std::string_view load_prompt = "\n要加载的应用程序文件: ";
constexpr std::string_view unload_prompt = "\n要卸载的应用程序文件: ";

void list_applications(editor::CommandLine& line, ApplicationManager const& applications)
{
    line.print("\n已加载的应用程序:");
    for (Application const* application : applications.applications())
        line.print("\n  " + application->file_name);
}

void run_arx(editor::CommandLine& line, editor::EditorInput& input, ApplicationManager& applications)
{
    input.init_get(0, "? Load Unload");
    auto const option = input.get_keyword(option_prompt);
    if (option.status != editor::InputStatus::Normal)
        return;
    if (option.value == "?") {
        list_applications(line, applications);
        return;
    }
    // With "?" handled above, Load and Unload are the keywords left, so anything but Load takes
    // the unload path.
    bool const loading = option.value == "Load";
    auto const file = input.get_text(loading ? load_prompt : unload_prompt);
    if (file.status != editor::InputStatus::Normal || file.value.empty())
        return;
    if (loading) {
        auto loaded = applications.load(file.value);
        line.print(loaded.is_error() ? "\n" + loaded.error().message() : "\n" + loaded.value()->file_name + " 已加载。");
    } else {
        auto unloaded = applications.unload(file.value);
        // The name printed is the text as typed, because the application is gone by now; loading
        // prints the stored file name, without its folder.
        line.print(unloaded.is_error() ? "\n" + unloaded.error().message() : "\n" + file.value + " 已卸载。");
    }
}

}

base::ErrorOr<void> register_arx_command(editor::CommandStack& commands, editor::CommandLine& line,
    editor::EditorInput& input, ApplicationManager& applications)
{
    // The function keeps references to the line, the input and the manager, so all three must
    // outlive the registered command.
    return commands.add(editor::Command {
        .group = std::string(editor::host_command_group),
        .global_name = "ARX",
        .local_name = "ARX",
        .flags = 0,
        .function = [&line, &input, &applications] { run_arx(line, input, applications); },
        .description = "模块：加载、卸载或列出模块",
    });
}

}
