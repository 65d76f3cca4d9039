// What every dialog of the add-on shares, on SYSTEMINIT's dialog: the resource handle pushed for
// the run and popped on every way out, icons from the parent, centring, dragging by the body,
// and message maps that name only controls their templates have.
#include "module/layers/DlgLayerDecompose.h"
#include "module/layers/DlgLayerMemory.h"
#include "module/layers/DlgLayerSelect.h"
#include "module/layers/DlgLayerUnite.h"
#include "module/settings/DlgSystemInit.h"
#include "module/ui/ModalDialogRun.h"

#include "host/rx/Runtime.h"
#include "host/sdk/AcRxResources.h"
#include "host/sdk/framework/DialogResource.h"
#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/win/Canvas.h"
#include "host/win/Dialog.h"
#include "host/win/WindowSystem.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Opens the add-on's dialogs under scripted hosts and observes them from inside through a hook
// that fires when a dialog is shown. The hook belongs to the running host, so it is set after the
// ModuleHost is constructed and before the run. What it sees is copied into locals, which are
// checked once the dialog has closed. The class here names a template that does not exist, to
// reach the way out on which no dialog appears. The last two tests open no dialog and look only at
// templates and message maps.
class CDlgMissingTemplate : public CAcUiDialog {
public:
    explicit CDlgMissingTemplate(CWnd* parent)
        : CAcUiDialog(999, parent)
    {
    }
};

// Runs the hook once, when the dialog first shows.
void on_first_show(std::function<void(win::Dialog&)> hook)
{
    // The host may report the same dialog several times. The exchange returns the old flag, so the
    // hook runs on the first call and later calls do nothing; the lambda is mutable because it
    // keeps that flag itself.
    sdk::FrameworkServices::running()->set_on_dialog_shown([hook = std::move(hook), done = false](win::Dialog& dialog) mutable {
        if (!std::exchange(done, true))
            hook(dialog);
    });
}

// Delivers queued messages until none is left, including those that a handler adds meanwhile.
// Mouse input has to pass through here before its effect can be read.
void dispatch(win::WindowSystem& windows)
{
    while (auto next = windows.take_next())
        next->target->send(next->message);
}

}

TEST(DialogBehaviour, TheModulesResourcesAreCurrentForTheRunAndGivenBackOnEveryWayOut)
{
    struct Case {
        char const* name;
        char const* actions;
        std::function<INT_PTR()> run;
        INT_PTR result;
    };
    bool took = false;
    // The callback receives the dialog only after OK, so took stays false for Cancel and for the
    // missing template, whose run returns -1.
    Case const cases[] = {
        { "OK", "@dialog 203\n@click 1\n", [&] { return ModalDialogRun<CDlgSystemInit>([&](CDlgSystemInit&) { took = true; }); }, IDOK },
        { "Cancel", "@dialog 203\n@click 2\n", [&] { return ModalDialogRun<CDlgSystemInit>([&](CDlgSystemInit&) { took = true; }); }, IDCANCEL },
        { "no template", "", [] { return ModalDialogRun<CDlgMissingTemplate>(); }, -1 },
    };
    for (Case const& c : cases) {
        ModuleHost host(c.actions, DrawingBuilder {}.build());
        auto& resources = host.runtime().resources();
        // The handle is compared with its value before the run, not with a fixed one, so the check
        // is that push and pop balance.
        auto const before = resources.current_resource_handle();
        void* during = nullptr;
        on_first_show([&](win::Dialog&) { during = resources.current_resource_handle(); });
        took = false;
        EXPECT_EQ(c.run(), c.result) << c.name;
        EXPECT_EQ(took, c.result == IDOK) << c.name;
        EXPECT_EQ(resources.current_resource_handle(), before) << c.name;
        // With no template the hook does not fire, and there is no handle from during the run to
        // compare.
        if (c.result != -1) {
            EXPECT_EQ(during, g_extensionModule.ModuleResourceHandle()) << c.name;
        }
    }

    ModuleHost host("@dialog 203\n@click 1\n", DrawingBuilder {}.build());
    auto const before = host.runtime().resources().current_resource_handle();
    // The callback throws after the dialog has closed with OK. The handle must be given back while
    // the exception unwinds, which a pop placed after the callback would miss.
    EXPECT_THROW(ModalDialogRun<CDlgSystemInit>([](CDlgSystemInit&) { throw std::runtime_error("results refused"); }), std::runtime_error);
    EXPECT_EQ(host.runtime().resources().current_resource_handle(), before);
}

TEST(DialogBehaviour, IconsComeFromTheParentAndTheDialogIsCentredOnIt)
{
    // The second round leaves the frame without icons: the dialog must then have none, rather than
    // a default.
    for (bool frameHasIcon : { true, false }) {
        ModuleHost host("SYSTEMINIT\n@dialog 203\n@esc\n", DrawingBuilder {}.build());
        // The centre of this frame is ((100 + 900) / 2, (50 + 650) / 2) = (500, 350), the point
        // used in the last two checks.
        host.main_frame().set_rect({ 100, 50, 900, 650 });
        win::Icon const big = std::make_shared<win::Canvas>(win::Canvas::create({ 32, 32 }, { 255, 0, 0 }).release_value());
        win::Icon const small = std::make_shared<win::Canvas>(win::Canvas::create({ 16, 16 }, { 0, 0, 255 }).release_value());
        if (frameHasIcon) {
            host.main_frame().set_icon(win::icon_big, big);
            host.main_frame().set_icon(win::icon_small, small);
        }
        win::Icon shownBig, shownSmall;
        win::IntRect shown;
        on_first_show([&](win::Dialog& dialog) {
            shownBig = dialog.icon(win::icon_big);
            shownSmall = dialog.icon(win::icon_small);
            shown = dialog.screen_rect();
        });
        ASSERT_TRUE(host.run()) << host.failure();
        // Icons are shared pointers, so equality here means the very same image object, not one
        // that looks alike.
        EXPECT_EQ(shownBig, frameHasIcon ? big : nullptr);
        EXPECT_EQ(shownSmall, frameHasIcon ? small : nullptr);
        // One pixel of tolerance covers the halving of odd widths and heights in whole numbers.
        EXPECT_LE(std::abs((shown.left + shown.right) / 2 - 500), 1);
        EXPECT_LE(std::abs((shown.top + shown.bottom) / 2 - 350), 1);
    }
}

TEST(DialogBehaviour, APressOnTheBodyDragsTheDialogAndOneOnAControlDoesNot)
{
    struct Case {
        char const* name;
        bool onBody;
        int moved;
    };
    for (Case const c : { Case { "body", true, 30 }, Case { "edit", false, 0 } }) {
        ModuleHost host("SYSTEMINIT\n@dialog 203\n@dialog 203\n@esc\n", DrawingBuilder {}.build());
        win::WindowSystem& windows = sdk::WindowServices::running()->windows();
        win::IntRect before, after;
        // The whole gesture is played inside the hook, while the dialog is open and before the
        // script's Escape closes it.
        on_first_show([&](win::Dialog& dialog) {
            before = dialog.screen_rect();
            // The body point lies four pixels inside the lower left corner; the other start lies
            // inside the field with id 209.
            win::IntPoint const start = c.onBody
                ? dialog.client_to_screen({ 4, dialog.client_rect().bottom - 4 })
                : dialog.child_by_id(209)->client_to_screen({ 5, 5 });
            windows.move_mouse(start);
            windows.press_left(start);
            // The queue is drained after each step, so the press is handled before the move
            // arrives and the move before the release.
            dispatch(windows);
            windows.move_mouse({ start.x + 30, start.y + 20 });
            dispatch(windows);
            windows.release_left({ start.x + 30, start.y + 20 });
            dispatch(windows);
            after = dialog.screen_rect();
        });
        ASSERT_TRUE(host.run()) << host.failure();
        EXPECT_EQ(after.left - before.left, c.moved) << c.name;
        // The mouse moves 30 across and 20 down, and 30 * 2 / 3 = 20. For the edit field both
        // distances are 0.
        EXPECT_EQ(after.top - before.top, c.moved * 2 / 3) << c.name;
    }
}

TEST(DialogBehaviour, MessageMapsNameOnlyControlsOfTheirTemplates)
{
    ModuleHost host("", DrawingBuilder {}.build());
    // Makes the module's resources current, so that the templates can be found by number. It must
    // outlive the checks below.
    CModuleResourceScope const resources;
    CDlgSystemInit const systemInit(nullptr);
    // An empty list means that each control the map names exists in the template. The dialogs are
    // only constructed here, not shown.
    EXPECT_EQ(AfxMissingDialogItems(systemInit), std::vector<std::string> {});
    EXPECT_EQ(AfxMissingDialogItems(CDlgLayerSelect {}), std::vector<std::string> {});
    EXPECT_EQ(AfxMissingDialogItems(CDlgLayerMemory {}), std::vector<std::string> {});
    EXPECT_EQ(AfxMissingDialogItems(CDlgLayerUnite {}), std::vector<std::string> {});
    EXPECT_EQ(AfxMissingDialogItems(CDlgLayerDecompose {}), std::vector<std::string> {});
}

TEST(DialogBehaviour, TheResourcesHoldTheSettingsAndTheSelectionTemplates)
{
    ModuleHost host("", DrawingBuilder {}.build());
    CModuleResourceScope const resources;
    struct Case {
        int id;
        char const* caption;
        std::vector<std::string> texts;
    };
    Case const cases[] = {
        { 203, "系统初始化", { "系统比例", "1:", "", "系统字高", "", "mm", "确定", "取消" } },
        { 207, "选择对话框", { "选择层", "", "确定", "取消" } },
    };
    for (Case const& c : cases) {
        auto const* found = static_cast<DLGTEMPLATEDATA const*>(acrxFindResource(AcRxResourceKind::kDialog, c.id));
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(found->caption, c.caption);
        std::vector<std::string> texts;
        // Texts are collected in template order, so the comparison also fixes the order of the
        // items. Blank entries are items whose template holds no text.
        for (DLGITEMDATA const& item : found->items)
            texts.push_back(item.text);
        EXPECT_EQ(texts, c.texts) << c.id;
        EXPECT_EQ(found->items.back().id, IDCANCEL) << c.id;
    }
}
