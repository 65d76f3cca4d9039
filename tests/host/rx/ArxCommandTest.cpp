// ARX at the command line: list, load and unload applications, with the refusals printed.
#include "host/db/Database.h"
#include "host/editor/DrawingState.h"
#include "host/editor/Editor.h"
#include "host/editor/ScriptUser.h"
#include "host/rx/ApplicationManager.h"
#include "host/rx/ArxCommand.h"
#include "tests/host/rx/ModuleFolder.h"

#include <gtest/gtest.h>

using namespace rx;

// Runs the ARX command from a script through a complete editor and checks the transcript text. The
// script answers the prompts in turn, the command calls the ApplicationManager, and a sink gathers
// what is printed. A refusal is only printed: the run goes on to the next command and ends without
// an error.
TEST(ArxCommand, LoadsListsAndUnloadsAndPrintsWhatIsRefused)
{
    // Each group gives the command, an option and, except for the list and the cancel, a file
    // name. Options are taken as a letter or as a whole word, here in English although the prompt
    // is in Chinese.
    std::string const script = "arx\nl\nrx_probe.arx\n"
                               "arx\nLoad\nrx_no_entry_point.arx\n"
                               "arx\n?\n"
                               "arx\nu\nrx_probe.arx\n"
                               "arx\nunload\nnot_loaded.arx\n"
                               "arx\n@esc\n";
    auto user = editor::ScriptUser::from_text("arx.scr", script).release_value();
    editor::Transcript transcript;
    std::string output;
    transcript.add_sink({ [&](std::string_view text) { output += text; } });
    editor::Editor editor(user, transcript);
    auto database = db::Database::create_new();
    editor::DrawingState drawing(*database);
    editor.set_current_drawing(&drawing);
    ApplicationManager applications([](std::string_view name) { return module_folder() + "/" + std::string(name); });
    ASSERT_FALSE(register_arx_command(editor.commands(), editor.command_line(), editor.input(), applications).is_error());

    auto run = editor.processor().run();
    ASSERT_FALSE(run.is_error()) << run.error().message();
    // Still loaded, because the script's unload met the lock that each application starts with.
    EXPECT_TRUE(applications.is_loaded("rx_probe.arx"));
    std::string const expected_parts[] = {
        "\n要加载的应用程序文件: rx_probe.arx\nrx_probe.arx 已加载。",
        "rx_no_entry_point.arx is not an application module: it does not export acrxEntryPoint",
        "\n输入选项 [?/加载(L)/卸载(U)]: ?\n已加载的应用程序:\n  rx_probe.arx\n命令: ",
        "\n要卸载的应用程序文件: rx_probe.arx\ncannot unload rx_probe.arx: the application is locked",
        "\nnot_loaded.arx is not loaded",
        "\n输入选项 [?/加载(L)/卸载(U)]: *取消*\n命令: ",
    };
    // Each part is searched for on its own, so the order of the parts is not checked.
    for (auto const& part : expected_parts)
        EXPECT_NE(output.find(part), std::string::npos) << part << "\nin:\n" << output;
}
