// The dialog kit: remembered dialog values, numeric fields, editor hand-over inside the modal loop,
// the pick button and docked control bars with their remembered placement.
#include "host/editor/ScriptUser.h"
#include "host/kit/DataExchange.h"
#include "host/kit/DialogResources.h"
#include "host/kit/ModalDialog.h"
#include "host/kit/DialogDataStore.h"
#include "host/kit/EditorHandOver.h"
#include "host/kit/MainFrame.h"
#include "host/kit/NumericText.h"
#include "host/kit/PickButton.h"
#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/DeviceContext.h"
#include "host/win/ModalLoop.h"
#include "host/win/Static.h"
#include "host/win/WindowSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kit;

namespace {

// Removes what an earlier run left behind, so a test starts without stored values; remove does not
// fail when there is no such file.
std::string fresh_file(std::string const& name)
{
    std::string const path = ::testing::TempDir() + name;
    std::filesystem::remove(path);
    return path;
}

std::unique_ptr<win::WindowSystem> make_system() { return win::WindowSystem::create().release_value(); }

}

TEST(DialogDataStore, NumbersAndTextsPersistApartPerDialog)
{
    std::string const path = fresh_file("kit-user.ini");
    {
        // This store ends with the block, so the checks below read what was written to the file
        // and not values still held in memory.
        auto store = rx::RegistryFile::open(path).release_value();
        DialogDataStore data(store);
        EXPECT_FALSE(data.number("CDlgDrawFrame", "TKSIZE"));
        // The largest 32-bit value shows that the number survives the file without passing through
        // a signed type.
        ASSERT_FALSE(data.set_number("CDlgDrawFrame", "TKSIZE", 4294967295u).is_error());
        ASSERT_FALSE(data.set_text("CDlgDrawFrame", "LENGTH", "841").is_error());
        ASSERT_FALSE(data.set_text("CDlgDrawFrame", "POINTX", "").is_error());
    }
    auto store = rx::RegistryFile::open(path).release_value();
    DialogDataStore data(store);
    EXPECT_EQ(data.number("CDlgDrawFrame", "TKSIZE"), 4294967295u);
    EXPECT_EQ(data.text("CDlgDrawFrame", "LENGTH"), "841");
    // An empty text that was saved comes back as an empty string, which differs from the empty
    // optional of a value that was never saved.
    EXPECT_EQ(data.text("CDlgDrawFrame", "POINTX"), "");
    // Numbers and texts have separate names in the store: 841 was saved as a text, so asking for a
    // number finds nothing, even though the text would parse as one.
    EXPECT_FALSE(data.number("CDlgDrawFrame", "LENGTH"));
    EXPECT_FALSE(data.text("CDlgDrawFrame", "TKSIZE"));
    EXPECT_FALSE(data.number("CDlgOther", "TKSIZE"));
}

TEST(DialogDataStore, ANumberEditedInSignedIsReadAsItsUnsignedValue)
{
    auto store = rx::RegistryFile::open(fresh_file("kit-signed.ini")).release_value();
    struct Case {
        char const* stored;
        std::optional<std::uint32_t> number;
    };
    // Negative input wraps by 2^32: -1 becomes 4294967295 and -2147483648 becomes 2147483648. One
    // below the signed minimum or one above the unsigned maximum gives no number, as do a lone or
    // a doubled minus.
    for (Case const c : { Case { "-1", 4294967295u }, Case { "-2147483648", 2147483648u }, Case { "39", 39u },
             Case { "-2147483649", std::nullopt }, Case { "-", std::nullopt }, Case { "--1", std::nullopt }, Case { "4294967296", std::nullopt } }) {
        ASSERT_FALSE(store.set_value("Dialogs\\208", "#TKSIZE", c.stored).is_error());
        EXPECT_EQ(DialogDataStore(store).number("208", "TKSIZE"), c.number) << c.stored;
    }
}

TEST(NumericText, ConvertShowsTheDisplayFormAndNeverClamps)
{
    // The two formats differ in decimals and in trailing zeros: metric rounds to 4 places and
    // drops the zeros, padded keeps all 3 places, so 12.5 is shown as 12.5 and as 12.500.
    editor::RealFormat const metric { editor::LinearUnits::Decimal, 4, 8 };
    editor::RealFormat const padded { editor::LinearUnits::Decimal, 3, 0 };
    struct Case {
        char const* text;
        editor::RealFormat format;
        char const* shown;
    };
    // Text that is no number, the empty text included, comes back unchanged. 0.00004 rounds to
    // 0.0000 at four places and then loses its zeros, leaving 0.
    for (Case c : { Case { "12.5", metric, "12.5" }, Case { "12.5", padded, "12.500" }, Case { "1e3", metric, "1000" },
             Case { "abc", metric, "abc" }, Case { "", metric, "" }, Case { "500", metric, "500" }, Case { " 0.00004", metric, "0" } }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convert_number(c.text, c.format), c.shown);
    }
}

TEST(NumericText, ValidateRefusesEmptyTextNonNumbersAndOutOfRange)
{
    // Both ends belong to the range: 0 and 360 pass, -1 and 400 do not.
    NumericRange const degrees { 0, 360 };
    struct Case {
        char const* text;
        bool valid;
    };
    for (Case c : { Case { "45", true }, Case { "360", true }, Case { "0", true }, Case { "", false }, Case { "  ", false },
             Case { "abc", false }, Case { "400", false }, Case { "-1", false } }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(!validate_number(c.text, degrees).is_error(), c.valid);
    }
    // Without a range any number will do, so 1e6 passes on being a number alone.
    EXPECT_FALSE(validate_number("1e6", std::nullopt).is_error());
}

TEST(EditorHandOver, TheDialogHidesWhileTheUserAnswersPromptsAndComesBack)
{
    auto system = make_system();
    auto& owner = system->create_window<win::Window>(nullptr, "Owner", win::style::visible, 0);
    owner.set_rect({ 0, 0, 800, 600 });
    win::DialogTemplate t;
    t.id = 206;
    t.caption = "坐标系";
    t.rect = { 0, 0, 120, 60 };
    t.style = win::style::caption | win::dialog_style::center;
    t.items = { { 224, win::ControlKind::Button, "", { 10, 10, 14, 15 }, win::button_style::owner_draw, 0 },
        { 1, win::ControlKind::Button, "确定", { 10, 40, 40, 14 }, win::button_style::default_push, 0 } };
    win::Dialog& dialog = *win::create_dialog(*system, t, &owner, {}).release_value();
    // The modal loop and the hook draw on this one script in turn: the loop takes @click 224, the
    // hook takes 12.5,7 while handling that click, and the loop goes on with @click 1, which ends
    // the dialog with result 1.
    auto user = editor::ScriptUser::from_text("pick.script", "@click 224\n12.5,7\n@click 1\n").release_value();

    EditorHandOver hand_over(dialog);
    std::string answered;
    // Noted inside the hook, because by the time run_modal returns the hand-over is finished and
    // the state can no longer be seen.
    bool hidden_while_asking = false, owner_usable_while_asking = false;
    int pictures = 0;
    dialog.set_hook([&](win::Window& w, win::Message const& m) -> win::LResult {
        if (m.id == win::msg::command && win::command_control_id(m.wparam) == 224) {
            // begin() has to come before the question: it hides the dialog and enables the owner,
            // which the modal loop keeps disabled, so that the user can work in the drawing.
            EXPECT_TRUE(hand_over.begin());
            hidden_while_asking = !dialog.is_shown();
            owner_usable_while_asking = owner.is_enabled();
            auto answer = user.next(editor::Question::Point);
            EXPECT_FALSE(answer.is_error());
            answered = std::get<editor::TypedLine>(answer.value()).text;
            // Shows the dialog again once the answer is in. The loop is still running underneath
            // and needs the dialog for the next script line.
            hand_over.complete(true);
            return 0;
        }
        // Everything else, the command of button 1 included, must reach the default procedure, or
        // the dialog would not close.
        return w.default_procedure(m);
    });
    win::ModalHooks hooks;
    hooks.on_shown = [&](win::Dialog&) { ++pictures; };
    auto result = win::run_modal(dialog, user, hooks);
    ASSERT_FALSE(result.is_error()) << result.error().message();
    EXPECT_EQ(result.value(), 1);
    EXPECT_TRUE(hidden_while_asking);
    EXPECT_TRUE(owner_usable_while_asking);
    EXPECT_EQ(answered, "12.5,7");
    EXPECT_FALSE(hand_over.is_editor_active());
    // One call when the loop first shows the dialog and one when it comes back from the hand-over.
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(owner.is_enabled());
}

TEST(PickButton, TheImageSitsCentredAndMovesWhenPressed)
{
    auto canvas = std::make_shared<win::Canvas>(win::Canvas::create({ 21, 23 }).release_value());
    win::Dib const image = pick_point_image(true);
    auto ink_left = [&](bool pressed) {
        win::DeviceContext dc(canvas, {}, canvas->bounds(), nullptr);
        // The selected state is the one difference between the two paintings, so any shift of the
        // image comes from it.
        win::DrawItem item { win::owner_draw::type_button, 224, 0, win::owner_draw::action_draw_entire, pressed ? win::owner_draw::state_selected : 0u, nullptr, &dc, canvas->bounds(), 0 };
        EXPECT_FALSE(paint_pick_button(item, image).is_error());
        // Skips a border of two pixels, where the button's edge is drawn, and goes column by
        // column, so the first hit is the topmost ink pixel of the leftmost inked column.
        for (int x = 2; x < 19; ++x)
            for (int y = 2; y < 21; ++y)
                if (canvas->pixel(x, y) == win::system_color(win::SystemColor::ButtonText))
                    return win::IntPoint { x, y };
        // A point outside the canvas stands for no ink found, and cannot match either expectation.
        return win::IntPoint { -1, -1 };
    };
    win::IntPoint const normal = ink_left(false);
    win::IntPoint const pressed = ink_left(true);
    // The image is 16 by 16 on a canvas of 21 by 23: (21 - 16) / 2 = 2 and (23 - 16) / 2 = 3,
    // rounded down, place its corner, and its first ink lies one pixel further in each way.
    EXPECT_EQ(normal, (win::IntPoint { 2 + 1, 3 + 1 }));
    EXPECT_EQ(pressed, (normal + win::IntPoint { 1, 1 }));
    // The canvas still holds the last painting, the pressed one, so the corner shows the dark edge
    // of a pressed button.
    EXPECT_EQ(canvas->pixel(0, 0), win::system_color(win::SystemColor::ButtonShadow));
}

TEST(MainFrame, BarsDockWhereAllowedAndRememberTheirPlacement)
{
    std::string const path = fresh_file("kit-bars.ini");
    auto system = make_system();
    {
        auto store = rx::RegistryFile::open(path).release_value();
        auto& frame = system->create_window<MainFrame>(nullptr, "Tessora", store);
        auto& bar = system->create_window<ControlBar>(&frame, "层处理器", win::style::child | win::style::visible, 0);
        auto& button = system->create_window<win::Button>(&bar, "显示全部层", win::style::child | win::style::visible, 301);
        // The button's right edge at 87 decides the bar's width below: 87 plus the left margin of
        // 5 again makes 92, more than the 80 asked for when docking.
        button.set_rect({ 5, 15, 87, 37 });
        EXPECT_TRUE(frame.dock(bar, dock_side::right, { 0, 0, 80, 212 }).is_error()) << "docking not enabled yet";
        bar.enable_docking(dock_side::left | dock_side::right);
        ASSERT_FALSE(frame.dock(bar, dock_side::right, { 0, 0, 80, 212 }).is_error());
        // The top is not among the enabled sides. The refusal leaves the bar docked on the right,
        // as the next checks show.
        EXPECT_TRUE(frame.dock(bar, dock_side::top, { 0, 0, 80, 212 }).is_error());
        EXPECT_EQ(bar.rect().right, frame.client_rect().right);
        EXPECT_EQ(bar.rect().width(), 92) << "wide enough for its buttons";
        EXPECT_EQ(frame.drawing_area().right, bar.rect().left);
        // Nothing saved yet: the restore docks on the side it is given.
        ASSERT_FALSE(frame.restore_placement(bar, "CDlgLayerManager", dock_side::left).is_error());
        EXPECT_EQ(bar.docked_side(), dock_side::left);
        // Hiding keeps the docked side but gives the bar's strip back to the drawing area.
        ASSERT_FALSE(frame.show_control_bar(bar, false).is_error());
        EXPECT_EQ(frame.drawing_area(), frame.client_rect());
        ASSERT_FALSE(frame.destroy_control_bar(bar).is_error());
        EXPECT_TRUE(frame.children().empty());
        // The frame was created with the store, which ends with this block, while the window
        // system lives on; the frame therefore goes first.
        system->destroy_window(frame);
    }
    auto store = rx::RegistryFile::open(path).release_value();
    auto& frame = system->create_window<MainFrame>(nullptr, "Tessora", store);
    auto& bar = system->create_window<ControlBar>(&frame, "层处理器", win::style::child | win::style::visible, 0);
    bar.enable_docking(dock_side::left | dock_side::right);
    // The right side is just the fallback here. The placement saved under this name wins, and it
    // holds the side, the width and whether the bar was shown.
    ASSERT_FALSE(frame.restore_placement(bar, "CDlgLayerManager", dock_side::right).is_error());
    EXPECT_EQ(bar.docked_side(), dock_side::left);
    EXPECT_FALSE(bar.is_shown());
    // This bar has no button to be measured, so 92 can come from nowhere but the saved placement.
    EXPECT_EQ(bar.rect().width(), 92);
    ASSERT_FALSE(frame.show_control_bar(bar, true).is_error());
    EXPECT_EQ(frame.drawing_area().left, bar.rect().right);
}

TEST(MainFrame, ABarButtonIsPressedOnlyWhileItsBarIsShownAndItIsEnabled)
{
    auto system = make_system();
    auto store = rx::RegistryFile::open(fresh_file("kit-press.ini")).release_value();
    auto& frame = system->create_window<MainFrame>(nullptr, "Tessora", store);
    auto& bar = system->create_window<ControlBar>(&frame, "层处理器", win::style::child | win::style::visible, 0);
    auto& button = system->create_window<win::Button>(&bar, "显示全部层", win::style::child | win::style::visible, 301);
    button.set_rect({ 5, 15, 87, 37 });
    std::vector<int> clicked;
    // The button reports its click to its parent, the bar, as a command message; the hook notes
    // the control ID and passes the message on.
    bar.set_hook([&](win::Window& w, win::Message const& m) {
        if (m.id == win::msg::command)
            clicked.push_back(win::command_control_id(m.wparam));
        return w.default_procedure(m);
    });
    EXPECT_TRUE(frame.press_bar_button(301));
    EXPECT_FALSE(frame.press_bar_button(302)) << "no such button";
    button.enable(false);
    EXPECT_FALSE(frame.press_bar_button(301)) << "disabled";
    // Enabled again before the bar is hidden, so that hiding is the sole reason for the next
    // refusal.
    button.enable(true);
    bar.show(false);
    EXPECT_FALSE(frame.press_bar_button(301)) << "bar hidden";
    // One entry for three presses of 301: a refused press sends no command at all.
    EXPECT_EQ(clicked, (std::vector<int> { 301 }));
}

TEST(DataExchange, RadioGroupsChecksTextsAndListIndexesGoBothWays)
{
    auto system = make_system();
    win::DialogTemplate t;
    t.id = 208;
    t.rect = { 0, 0, 100, 100 };
    // The group style opens a group that runs up to the next control with that style. 204 and 205
    // thus form the radio group, with indexes 0 and 1, and the style on 209 ends it.
    t.items = { { 204, win::ControlKind::Button, "基本幅面", { 0, 0, 40, 10 }, win::button_style::auto_radio | win::style::group, 0 },
        { 205, win::ControlKind::Button, "自定幅面", { 0, 12, 40, 10 }, win::button_style::auto_radio, 0 },
        { 209, win::ControlKind::Button, "图签栏", { 0, 24, 40, 10 }, win::button_style::auto_check_box | win::style::group, 0 },
        { 206, win::ControlKind::Edit, "", { 0, 36, 40, 12 }, 0, 0 },
        { 208, win::ControlKind::ComboBox, "", { 0, 50, 40, 40 }, win::combo_style::drop_down_list, 0 } };
    win::Dialog& dialog = *win::create_dialog(*system, t, nullptr, {}).release_value();
    auto& combo = *dynamic_cast<win::ComboBox*>(dialog.child_by_id(208));
    combo.add_string("A0");
    combo.add_string("A1");

    // Each number starts at 1, which picks the second radio button, ticks the box and selects the
    // second list entry, so none of them can pass by being a default of 0.
    int mode = 1, title = 1, size = 1;
    std::string length = "841";
    ASSERT_FALSE(exchange_radio(dialog, 204, mode, Exchange::ToControls).is_error());
    ASSERT_FALSE(exchange_check(dialog, 209, title, Exchange::ToControls).is_error());
    ASSERT_FALSE(exchange_text(dialog, 206, length, Exchange::ToControls).is_error());
    ASSERT_FALSE(exchange_list_index(dialog, 208, size, Exchange::ToControls).is_error());
    EXPECT_EQ(dynamic_cast<win::Button*>(dialog.child_by_id(205))->check(), 1);
    EXPECT_EQ(combo.text(), "A1");

    // 204 was already off, so the group now has no checked button; reading it gives -1, as does a
    // list without a selection.
    dynamic_cast<win::Button*>(dialog.child_by_id(205))->set_check(0);
    dynamic_cast<win::Button*>(dialog.child_by_id(209))->set_check(0);
    dialog.child_by_id(206)->set_text("594");
    combo.set_current_selection(-1);
    ASSERT_FALSE(exchange_radio(dialog, 204, mode, Exchange::FromControls).is_error());
    ASSERT_FALSE(exchange_check(dialog, 209, title, Exchange::FromControls).is_error());
    ASSERT_FALSE(exchange_text(dialog, 206, length, Exchange::FromControls).is_error());
    ASSERT_FALSE(exchange_list_index(dialog, 208, size, Exchange::FromControls).is_error());
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(title, 0);
    EXPECT_EQ(length, "594");
    EXPECT_EQ(size, -1);

    EXPECT_TRUE(exchange_radio(dialog, 205, mode, Exchange::FromControls).is_error()) << "205 does not open the group";
    // 206 is an edit field, so it is refused as a check box although a control with that ID
    // exists.
    EXPECT_TRUE(exchange_check(dialog, 206, title, Exchange::FromControls).is_error());
    auto missing = exchange_text(dialog, 999, length, Exchange::FromControls);
    ASSERT_TRUE(missing.is_error());
    EXPECT_EQ(missing.error().message(), "dialog 208 has no control 999");
}

TEST(ModalDialog, RunsTheCurrentModulesTemplateAndDestroysItsWindow)
{
    auto system = make_system();
    // Just the addresses serve as module handles; the values are never used.
    int host = 0, module = 0;
    rx::ResourceLocator resources(&host);
    win::DialogTemplate t;
    t.id = 203;
    t.caption = "系统初始化";
    t.rect = { 0, 0, 120, 60 };
    // The template's size for this control does not last: a static with the bitmap style takes the
    // size of its picture, 16 by 16 pixels, as checked after the run.
    t.items = { { 213, win::ControlKind::Static, "", { 4, 4, 40, 20 }, win::static_style::bitmap, 205 },
        { 1, win::ControlKind::Button, "确定", { 10, 40, 40, 14 }, win::button_style::default_push | win::style::tab_stop, 0 } };
    win::Dib const picture = pick_point_image(true);
    add_dialog_template(resources, &module, t);
    add_bitmap(resources, &module, 205, picture);
    // The first line names the dialog expected to open; Enter then presses the default button,
    // whose ID 1 becomes the result.
    auto user = editor::ScriptUser::from_text("run.script", "@dialog 203\n@enter\n").release_value();
    ModalServices const services { *system, resources, user, {} };

    // The lookup uses the current handle, which is still the host's, while the template was added
    // under the module's.
    EXPECT_TRUE(ModalDialog::create(services, 203, nullptr).is_error()) << "the module's handle is not pushed";
    {
        // Makes the module's handle the current one until the end of the block.
        rx::ResourceHandleScope scope(resources, &module);
        // Outlives the dialog: its hook also sees the messages that destroying the window sends.
        bool initialised = false;
        auto modal = ModalDialog::create(services, 203, nullptr);
        ASSERT_FALSE(modal.is_error()) << modal.error().message();
        // Set after create() and before run(), so seeing init_dialog shows that run() sends it.
        // The |= keeps the flag once later messages arrive.
        modal.value().dialog().set_hook([&](win::Window& w, win::Message const& m) {
            initialised |= m.id == win::msg::init_dialog;
            return w.default_procedure(m);
        });
        auto result = modal.value().run();
        ASSERT_FALSE(result.is_error()) << result.error().message();
        EXPECT_EQ(result.value(), 1);
        EXPECT_TRUE(initialised);
        // The button is the template's one tab stop, so it has the focus. This can be asked after
        // the run because the window lives until modal is destroyed.
        EXPECT_EQ(system->focus(), modal.value().dialog().child_by_id(1));
        EXPECT_EQ(modal.value().dialog().child_by_id(213)->rect().size(), (win::IntSize { 16, 16 }));
    }
    // The modal object went with the block and took its window along.
    EXPECT_TRUE(system->top_level_windows().empty());
    auto missing = ModalDialog::create(services, 999, nullptr);
    ASSERT_TRUE(missing.is_error());
    EXPECT_NE(missing.error().message().find("dialog template 999"), std::string::npos);
}
