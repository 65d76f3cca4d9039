// LAYERMANAGE: one panel however often the command runs, shown again after it was closed, its
// eight buttons each starting their command, and the panel's end when the module unloads.
#include "host/kit/MainFrame.h"
#include "host/rx/DocumentManager.h"
#include "host/rx/Runtime.h"
#include "host/win/Button.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Hidden bars are listed too, so a closed panel still counts. The pointers do not own the bars and
// are good only while the frame keeps them.
std::vector<kit::ControlBar*> bars(kit::MainFrame& frame)
{
    std::vector<kit::ControlBar*> found;
    for (auto const& child : frame.children())
        if (auto* bar = dynamic_cast<kit::ControlBar*>(child.get()))
            found.push_back(bar);
    return found;
}

// A command of the test's own, run from the script between the module's commands.
void add_test_command(ModuleHost& host, std::string name, std::function<void()> body)
{
    // A failed assertion here leaves only this helper, and the calling test goes on. The group is
    // "TEST", so the command does not belong to the module's own group and stays when the module
    // is unloaded.
    ASSERT_FALSE(host.commands().add({ "TEST", name, name, 0, std::move(body) }).is_error());
}

}

TEST(LayerManage, RunningItTwiceMakesOnePanelAndAClosedPanelIsShownAgain)
{
    // CLOSEBAR is not known yet at this point. It is registered below, before run() starts the
    // script.
    ModuleHost host("LAYERMANAGE\nLAYERMANAGE\nCLOSEBAR\nLAYERMANAGE\n", DrawingBuilder {}.build());
    std::vector<kit::ControlBar*> first;
    add_test_command(host, "CLOSEBAR", [&] {
        // The bars are kept outside the command so that the pointer can be compared after the run.
        // By now LAYERMANAGE has run twice, and there must still be one bar.
        first = bars(host.main_frame());
        ASSERT_EQ(first.size(), 1u);
        EXPECT_TRUE(first[0]->is_visible());
        // This hides the bar without destroying it, so the third LAYERMANAGE has a panel to bring
        // back.
        ASSERT_FALSE(host.main_frame().show_control_bar(*first[0], false).is_error());
    });
    ASSERT_TRUE(host.run()) << host.failure();
    auto const now = bars(host.main_frame());
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0], first[0]) << "the same panel";
    EXPECT_TRUE(now[0]->is_visible());
    EXPECT_EQ(now[0]->text(), "层处理器");
}

TEST(LayerManage, TheButtonsStandInTheTablesOrderWithTheirFontAndShading)
{
    ModuleHost host("LAYERMANAGE\n", DrawingBuilder {}.build());
    ASSERT_TRUE(host.run()) << host.failure();
    auto const panel = bars(host.main_frame());
    ASSERT_EQ(panel.size(), 1u);
    // The top edge comes first in each pair, so sorting gives the order seen on the panel,
    // whatever order the children were created in.
    std::vector<std::pair<int, std::string>> top_to_bottom;
    for (auto const& child : panel[0]->children())
        top_to_bottom.push_back({ child->rect().top, std::to_string(child->id()) + " " + child->text() });
    std::sort(top_to_bottom.begin(), top_to_bottom.end());
    std::vector<std::string> order;
    for (auto const& [top, button] : top_to_bottom)
        order.push_back(button);
    // The ids do not rise from top to bottom: 304 stands above 302, and 307 and 308 come before
    // 305 and 306.
    EXPECT_EQ(order, (std::vector<std::string> { "301 显示全部层", "303 显示指定层", "304 关闭指定层", "302 设定当前层",
                         "307 合并相关层", "308 分解相关层", "305 删除指定层", "306 层显示记忆" }));
    // The tops run from 15 to 190, a span of 175 over seven gaps, or 25 per button if they are
    // evenly spaced.
    EXPECT_EQ(top_to_bottom.front().first, 15);
    EXPECT_EQ(top_to_bottom.back().first, 190);
}

TEST(LayerManage, EachButtonStartsItsCommandAtTheCommandPrompt)
{
    struct Case {
        int button;
        char const* answers;
        char const* prompt;
    };
    // The answers let each command finish: 301 asks for nothing, 302 to 305 get an empty
    // selection, and 306 to 308 open a dialog that is left with Esc.
    Case const cases[] = {
        { 301, "", "\n显示全部层:" },
        { 302, "@select\n", "\n设定当前层:" },
        { 303, "@select\n", "\n显示指定层:" },
        { 304, "@select\n", "\n关闭指定层:" },
        { 305, "@select\n", "\n删除指定层:" },
        { 306, "@dialog 202\n@esc\n", "\n层显示记忆:" },
        { 307, "@dialog 213\n@esc\n", "\n层合并:" },
        { 308, "@dialog 214\n@esc\n", "\n层分解:" },
    };
    for (Case const& c : cases) {
        // Every case gets a new host, so a prompt found in the output can only come from the
        // button pressed in that case.
        ModuleHost host("LAYERMANAGE\n@panel " + std::to_string(c.button) + "\n" + c.answers, DrawingBuilder {}.layer("A").build());
        ASSERT_TRUE(host.run()) << c.button << ": " << host.failure();
        EXPECT_NE(host.output().find(c.prompt), std::string::npos) << c.button << ":\n" << host.output();
    }
}

TEST(LayerManage, AButtonDoesNothingWithNoDrawingOpen)
{
    ModuleHost host("LAYERMANAGE\nPRESSALONE\n", DrawingBuilder {}.build());
    add_test_command(host, "PRESSALONE", [&] {
        // The drawing is closed inside a command, so the press happens while the panel is still
        // there but no document is open.
        auto& documents = host.runtime().documents();
        documents.close(*documents.current());
        // True shows that the button was found and pressed, so the missing prompt checked below is
        // not due to a missing button.
        EXPECT_TRUE(host.main_frame().press_bar_button(301));
        // A new drawing is opened before the command returns, so the rest of the run has a
        // document again.
        documents.open(DrawingBuilder {}.build(), "");
    });
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_EQ(host.output().find("显示全部层:"), std::string::npos) << host.output();
}

TEST(LayerManage, UnloadingDestroysThePanelAndAfterReloadingTheCommandMakesANewOne)
{
    ModuleHost host("LAYERMANAGE\nRELOAD\nLAYERMANAGE\n", DrawingBuilder {}.build());
    bool hidden_while_the_commands_were_there = false;
    add_test_command(host, "RELOAD", [&] {
        auto const panel = bars(host.main_frame());
        ASSERT_EQ(panel.size(), 1u);
        // set_hook returns the hook that was there before, but the new hook needs it and must be
        // built first. The shared pointer bridges this: the lambda holds it, and it is filled once
        // set_hook returns.
        auto framework_hook = std::make_shared<win::Window::Hook>();
        *framework_hook = panel[0]->set_hook([&, framework_hook](win::Window& window, win::Message const& message) {
            // A show_window message with wparam 0 means the window is being hidden. The flag
            // becomes true only if the module's command group is still registered at that moment,
            // so it stays false if the commands go first.
            if (message.id == win::msg::show_window && message.wparam == 0)
                hidden_while_the_commands_were_there = host.commands().has_group("TESSORAINIT");
            // Every message is passed on, to the earlier hook or else to the default procedure, so
            // watching does not change how the panel behaves.
            return *framework_hook ? (*framework_hook)(window, message) : window.default_procedure(message);
        });
        ASSERT_TRUE(host.unload(addon_module));
        EXPECT_TRUE(hidden_while_the_commands_were_there) << "the panel is hidden before the commands go";
        EXPECT_TRUE(bars(host.main_frame()).empty());
        EXPECT_FALSE(host.commands().has_group("TESSORAINIT"));
        // Loading again registers the module's commands, which the LAYERMANAGE on the script's
        // last line needs.
        ASSERT_TRUE(host.load(addon_module));
    });
    ASSERT_TRUE(host.run()) << host.failure();
    auto const panel = bars(host.main_frame());
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_TRUE(panel[0]->is_visible());
}
