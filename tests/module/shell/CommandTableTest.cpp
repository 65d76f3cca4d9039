// The add-on's spine through the real loader: its command table, the helper check, unloading and
// loading again, process attach, the pick-first set and the prompt lines.
#include "module/layers/LayerManage.h"
#include "module/shell/ExtensionModule.h"

#include "host/sdk/AcApDocManager.h"
#include "host/sdk/AcRxEntryPoint.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/host/rx/ModuleFolder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Loads the add-on through ModuleHost and checks what it registers, what unloading takes away and
// how its commands answer a script. One table of names, prompts and closing answers drives both
// the registration checks and the script that runs every command, so a new command needs a row at
// its place in the registration order. Other tests call the module's exported entry points
// directly, to send messages and attaches that the loader does not send by itself.
struct TableRow {
    char const* name;
    char const* prompt;
    // What the user answers after the prompt to give an empty selection or close the dialog.
    char const* empty_answer;
};

// Row order matters twice: registration is compared index by index, and the prompts are searched
// for in this order in the output. Each prompt begins with a newline and ends in an ASCII colon,
// which the description check strips.
constexpr TableRow command_table[] = {
    { "SYSTEMINIT", "\n系统初始化:", "@esc\n" },
    { "DRAWFRAME", "\n绘制图框:", "@esc\n" },
    { "SETCOORDINATE", "\n设置坐标:", "@esc\n" },
    { "DRAWCOORNET", "\n绘制坐标网:", "@esc\n" },
    { "LAYERMANAGE", "\n层处理器:", "" },
    { "ONALLLAYER", "\n显示全部层:", "" },
    { "SELONELAYER", "\n设定当前层:", "\n" },
    { "ONONELAYER", "\n显示指定层:", "\n" },
    { "OFFONELAYER", "\n关闭指定层:", "\n" },
    { "DELETELAYER", "\n删除指定层:", "\n" },
    { "MEMORYLAYER", "\n层显示记忆:", "@esc\n" },
    { "UNITELAYER", "\n层合并:", "@esc\n" },
    { "DECOMPOSELAYER", "\n层分解:", "@esc\n" },
};

std::unique_ptr<db::Database> two_layers()
{
    return DrawingBuilder {}.layer("A").line({ 0, 0 }, { 10, 0 }).layer("B").line({ 0, 5 }, { 10, 5 }).build();
}

void expect_table_registered(editor::CommandStack& commands)
{
    auto const registered = commands.commands_of("TESSORAINIT");
    // The sizes must agree before the loop, which indexes the table by the position of the
    // registered command.
    ASSERT_EQ(registered.size(), std::size(command_table));
    for (std::size_t i = 0; i < registered.size(); ++i) {
        EXPECT_EQ(registered[i]->global_name, command_table[i].name) << "row " << i + 1;
        EXPECT_EQ(registered[i]->local_name, command_table[i].name);
        // In ObjectARX 3 combines the transparent flag, 1, with the pick-first flag, 2.
        EXPECT_EQ(registered[i]->flags, 3) << command_table[i].name;
        // HELP's line begins with the words the command's prompt line shows.
        std::string_view const prompt = command_table[i].prompt;
        // Drops the newline and the colon, one byte each, so the UTF-8 text between them stays
        // whole, and adds the full-width colon: "\n层合并:" becomes "层合并：". The description must also
        // go on after these words.
        std::string const words = std::string(prompt.substr(1, prompt.size() - 2)) + "：";
        EXPECT_TRUE(registered[i]->description.starts_with(words) && registered[i]->description.size() > words.size())
            << command_table[i].name << ": " << registered[i]->description;
    }
}

// Looks for the group and for each name, since a command could still be found by name with its
// group gone.
void expect_no_command_known(editor::CommandStack& commands)
{
    EXPECT_FALSE(commands.has_group("TESSORAINIT"));
    for (auto const& row : command_table)
        EXPECT_EQ(commands.lookup(row.name), nullptr) << row.name;
}

}

TEST(CommandTable, TheThirteenCommandsInTableOrderTransparentWithThePickFirstSet)
{
    ModuleHost host("", two_layers());
    expect_table_registered(host.commands());
}

TEST(CommandTable, WithoutTheHelperNothingIsRegisteredNotEvenWhenTheHelperIsLoadedLater)
{
    ModuleHost host("ONALLLAYER\n", two_layers(), ModuleHost::Helper::Missing);
    expect_no_command_known(host.commands());
    // The check for the helper happens when the add-on loads; a helper that arrives afterwards
    // does not make it register.
    ASSERT_TRUE(host.load(helper_module));
    expect_no_command_known(host.commands());
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_NE(host.output().find("\n命令: ONALLLAYER\n未知命令“ONALLLAYER”。"), std::string::npos) << host.output();
}

TEST(CommandTable, UnloadWithoutAPanelRemovesTheGroupAndLoadingAgainRegistersIt)
{
    ModuleHost host("", two_layers());
    // Loading again must give the same table as the first load, so the unload has to leave no
    // command behind.
    ASSERT_TRUE(host.unload(addon_module));
    expect_no_command_known(host.commands());
    EXPECT_FALSE(g_extensionModule.IsAttached()) << "process detach ends the record";
    ASSERT_TRUE(host.load(addon_module));
    expect_table_registered(host.commands());
    EXPECT_TRUE(g_extensionModule.IsAttached());
}

TEST(CommandTable, UnloadTakesADockedPanelOffTheFrameAndDestroysIt)
{
    ModuleHost host("", two_layers());
    win::IntRect const whole = host.main_frame().drawing_area();
    // The panel is built by hand, in the global that the module's unload is expected to clear, so
    // no command has to run first.
    g_pLayerManager = std::make_unique<CAcUiDockControlBar>();
    RECT const size { 0, 0, 150, 400 };
    ASSERT_TRUE(g_pLayerManager->Create(nullptr, "层处理器", WS_CHILD | WS_VISIBLE, size, acedGetAcadFrame(), 1));
    g_pLayerManager->EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(g_pLayerManager->DockControlBar(AFX_IDW_DOCKBAR_LEFT, &size));
    // Without this the later comparison with the whole area would also pass if docking had taken
    // no space.
    ASSERT_NE(host.main_frame().drawing_area(), whole);

    ASSERT_TRUE(host.unload(addon_module));
    EXPECT_EQ(g_pLayerManager, nullptr);
    EXPECT_EQ(host.main_frame().drawing_area(), whole) << "the frame is laid out again without the panel";
    EXPECT_TRUE(host.main_frame().children().empty());
    expect_no_command_known(host.commands());
}

TEST(CommandTable, ASecondProcessAttachLeavesTheRecordAsTheFirstMadeIt)
{
    ModuleHost host("", two_layers());
    ASSERT_TRUE(g_extensionModule.IsAttached());
    void* const module_resources = g_extensionModule.ModuleResourceHandle();
    void* const default_resources = g_extensionModule.DefaultResourceHandle();
    EXPECT_EQ(module_resources, g_hModuleInstance);
    EXPECT_EQ(default_resources, host.runtime().host_instance());

    // RTLD_NOLOAD gives a handle only if the module is already mapped, so this is the loaded copy
    // and not a second one. The handle adds a reference, which dlclose gives back.
    void* const mapped = dlopen((module_folder() + "/" + addon_module).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(mapped, nullptr);
    auto const attach = reinterpret_cast<int (*)(void*)>(dlsym(mapped, "tessoraProcessAttach"));
    ASSERT_NE(attach, nullptr);
    int other_instance = 0;
    // Makes another handle current during the second attach. If the attach recorded the current
    // handle again, the default handle would become this address and the last check would fail.
    acDocManager->pushResourceHandle(&other_instance);
    EXPECT_EQ(attach(module_resources), 1);
    acDocManager->popResourceHandle();
    dlclose(mapped);
    EXPECT_EQ(g_extensionModule.ModuleResourceHandle(), module_resources);
    EXPECT_EQ(g_extensionModule.DefaultResourceHandle(), default_resources) << "the second attach took the resource handle again";
}

TEST(CommandTable, MessagesOtherThanInitialiseAndUnloadAreIgnored)
{
    ModuleHost host("", two_layers());
    void* const mapped = dlopen((module_folder() + "/" + addon_module).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(mapped, nullptr);
    auto const entry = reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*)>(dlsym(mapped, "acrxEntryPoint"));
    ASSERT_NE(entry, nullptr);
    void* const appId = host.application_id(addon_module);
    // The list leaves out 1 and 2, the ObjectARX codes for initialise and unload. 99 is no defined
    // message, and it too must be answered with kRetOK.
    for (int message : { 0, 3, 4, 7, 99 })
        EXPECT_EQ(entry(static_cast<AcRx::AppMsgCode>(message), appId), AcRx::kRetOK) << message;
    dlclose(mapped);
    // The exact size check in this helper also shows that no message registered the commands a
    // second time.
    expect_table_registered(host.commands());
}

TEST(CommandTable, OffOneLayerTakesTheSelectionMadeBeforeIt)
{
    auto drawing = two_layers();
    // The handle is read before the drawing is moved into the host.
    std::string const first_line = entity_handle(*drawing, 0);
    ModuleHost host("@preselect " + first_line + "\nOFFONELAYER\n", std::move(drawing));
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_FALSE(layer(host.drawing(), "A").is_on());
    EXPECT_TRUE(layer(host.drawing(), "B").is_on());
    // The next command prompt must follow the command's own prompt directly, so a request to
    // select objects in between would break the match.
    EXPECT_NE(host.output().find("\n命令: OFFONELAYER\n关闭指定层:\n命令: "), std::string::npos)
        << "no selection is asked for, and nothing printed after the prompt:\n"
        << host.output();
}

TEST(CommandTable, EveryCommandPrintsItsPromptAlsoWhenItsSelectionIsEmpty)
{
    std::string script;
    // The answer follows each name at once: Escape closes a dialog, a bare Enter ends a selection,
    // and commands that ask for nothing get an empty string.
    for (auto const& row : command_table)
        script += std::string(row.name) + "\n" + row.empty_answer;
    ModuleHost host(script, two_layers());
    ASSERT_TRUE(host.run()) << host.failure();
    std::size_t at = 0;
    for (auto const& row : command_table) {
        std::string const started = std::string("\n命令: ") + row.name + row.prompt;
        std::size_t const found = host.output().find(started, at);
        ASSERT_NE(found, std::string::npos) << started << " after offset " << at << " in:\n" << host.output();
        // Searching on from the end of the last match forces the prompts to appear in table order,
        // not just somewhere in the output.
        at = found + started.size();
    }
    for (char const* name : { "A", "B" })
        EXPECT_TRUE(host.drawing().layers().find_record(name)) << "an empty selection deletes nothing";
}
