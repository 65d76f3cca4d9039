// Dialogs from templates run through the real modal loop with scripted actions; their pictures put
// every control where the template does.
#include "WinFixture.h"

#include "host/editor/ScriptUser.h"
#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/DeviceContext.h"
#include "host/win/DialogText.h"
#include "host/win/DisabledOwner.h"
#include "host/win/DrawItem.h"
#include "host/win/Edit.h"
#include "host/win/ListBox.h"
#include "host/win/MessageBox.h"
#include "host/win/MessageBoxWindow.h"
#include "host/win/ModalLoop.h"
#include "host/win/Png.h"
#include "host/win/Static.h"
#include "host/win/WindowPicture.h"
#include "tests/tools/TestPaths.h"

#include <cstdlib>
#include <filesystem>

using namespace win;
using namespace win::testing;

namespace {

constexpr std::uint32_t tab = style::tab_stop;

// The tests address these controls by id and probe their places, so a changed item also changes
// the expected pictures and the text listing. Ids 1 and 2 are the command ids for OK and Cancel.
DialogTemplate test_template()
{
    DialogTemplate t;
    // The combo box below has the same number without a clash: scripts and picture names use this
    // one for the dialog, while child_by_id looks among the controls.
    t.id = 208;
    t.caption = "绘制图框";
    t.rect = { 0, 0, 200, 120 };
    t.style = style::caption | style::system_menu | dialog_style::modal_frame | dialog_style::center;
    // Rectangles are left, top, width and height in dialog units, and the order of the items is
    // the tab order. The group style opens a radio group that runs to the next item with that
    // style, so 204 and 205 exclude each other. The last field of item 213 is the number of its
    // picture, which SetUp looks up; it is unrelated to control 205.
    t.items = {
        { -1, ControlKind::Button, "图幅", { 6, 4, 110, 50 }, button_style::group_box, 0 },
        { 204, ControlKind::Button, "基本幅面", { 12, 16, 50, 10 }, button_style::auto_radio | style::group | tab, 0 },
        { 205, ControlKind::Button, "自定幅面", { 62, 16, 50, 10 }, button_style::auto_radio, 0 },
        { 208, ControlKind::ComboBox, "", { 12, 30, 60, 60 }, combo_style::drop_down_list | style::vertical_scroll | style::group | tab, 0 },
        { 206, ControlKind::Edit, "", { 76, 30, 34, 13 }, edit_style::number | edit_style::auto_horizontal_scroll | tab, 0 },
        { 209, ControlKind::Button, "图签栏", { 12, 60, 50, 10 }, button_style::auto_check_box | tab, 0 },
        { 213, ControlKind::Static, "", { 120, 8, 70, 40 }, static_style::bitmap, 205 },
        { -1, ControlKind::Static, "说明", { 120, 60, 70, 10 }, static_style::left, 0 },
        { 300, ControlKind::Button, "选择", { 120, 76, 70, 14 }, button_style::owner_draw | tab, 0 },
        { 1, ControlKind::Button, "绘制", { 40, 100, 50, 14 }, button_style::default_push | tab, 0 },
        { 2, ControlKind::Button, "取消", { 110, 100, 50, 14 }, button_style::push | tab, 0 },
    };
    return t;
}

// A 4-bit picture on silver with a magenta outline.
Dib sheet_picture()
{
    auto dib = Dib::create(40, 20, 4).release_value();
    // Palette entries are in the order blue, green, red. Pixels not set below keep index 0 and so
    // show silver.
    dib.palette()[0] = { 192, 192, 192, 0 };
    dib.palette()[1] = { 255, 0, 255, 0 };
    // The two lines run from x = 5 to 34 on rows 4 and 15, counted from the top. The picture test
    // probes their opposite ends, (5, 4) and (34, 15).
    for (int x = 5; x < 35; ++x) {
        dib.set_index(x, 4, 1);
        dib.set_index(x, 15, 1);
    }
    return dib;
}

// Gives each test a fresh window system, an owner window and a dialog built from the template but
// not yet shown. The system has to be declared before the frame, because members are initialised
// in order and the frame is created through it.
struct DialogRun : ::testing::Test {
    std::unique_ptr<WindowSystem> system = make_system();
    RecordingParent& frame = system->create_window<RecordingParent>(nullptr);
    Dib picture = sheet_picture();
    DialogTemplate const dialog_template = test_template();
    // A plain pointer to a window that belongs to the window system. A test may point it at
    // another dialog, and run() then drives that one.
    Dialog* dialog = nullptr;
    int owner_drawn_clicks = 0;

    void SetUp() override
    {
        // Puts the owner's centre at (500, 350), which the centring test relies on.
        frame.set_rect({ 0, 0, 1000, 700 });
        // The lookup is asked for picture numbers, not control ids: 205 comes from the last field
        // of the bitmap static. It hands out the address of a fixture member, so the picture has
        // to stay in place while the dialog may paint.
        auto made = create_dialog(*system, dialog_template, &frame, [&](int id) { return id == 205 ? &picture : nullptr; });
        // A fatal failure in SetUp keeps the test body from running, so the tests can use dialog
        // without a null check.
        ASSERT_FALSE(made.is_error()) << made.error().message();
        dialog = made.value();
        auto& combo = *dynamic_cast<ComboBox*>(dialog->child_by_id(208));
        for (char const* size : { "A0", "A1", "A2" })
            combo.add_string(size);
        // Index 1 is "A1", so a script that chooses "A2" makes a visible change to index 2.
        combo.set_current_selection(1);
        // Stands for the framework's owner-drawn button: it passes every message on and counts clicks at its parent.
        Window& owner_drawn = *dialog->child_by_id(300);
        owner_drawn.set_hook([](Window& w, Message const& m) { return w.default_procedure(m); });
        // Messages the hook doesn't answer must go on to default_procedure, where the dialog's own
        // handling takes place. Counting a click does not consume it either.
        dialog->set_hook([this](Window& w, Message const& m) {
            if (m.id == msg::command && command_control_id(m.wparam) == 300 && command_code(m.wparam) == notify::button_clicked)
                ++owner_drawn_clicks;
            if (m.id == msg::draw_item) {
                // For this message lparam carries the address of the item description, to be used
                // while the message is being handled.
                auto const& item = *reinterpret_cast<DrawItem const*>(m.lparam);
                // Fills the whole item rectangle, so the picture test can find the button's exact
                // corners by colour.
                item.dc->fill_rect(item.rect, { 0, 128, 0 });
                // Tells the sender that the item was drawn. The explicit type also keeps the
                // lambda's return statements in agreement.
                return LResult(1);
            }
            return w.default_procedure(m);
        });
    }

    // Shows the dialog, plays the script and returns the id the dialog ended with, or an error if
    // an action fails.
    base::ErrorOr<int> run(std::string_view script)
    {
        auto user = editor::ScriptUser::from_text("dialog.script", script);
        // The ASSERT macros return without a value, so they cannot be used in a function that
        // returns a result.
        VERIFY(!user.is_error());
        return run_modal(*dialog, user.value(), {});
    }
};

}

TEST_F(DialogRun, ScriptedActionsDriveTheControlsThroughTheRealLoop)
{
    // Enter at the end presses the default button, id 1, and so closes the dialog with OK. The
    // text "59x4" goes through an edit with the number style, which drops the x and leaves "594".
    auto result = run("@dialog 208\n@click 300\n@check 205 on\n@text 206 59x4\n@choose 208 A2\n@check 209 on\n@enter\n");
    ASSERT_FALSE(result.is_error()) << result.error().message();
    EXPECT_EQ(result.value(), command_id::ok);
    EXPECT_EQ(dynamic_cast<Button*>(dialog->child_by_id(205))->check(), 1);
    // Nothing in the script touches 204; checking 205 clears it because both are automatic radio
    // buttons in one group.
    EXPECT_EQ(dynamic_cast<Button*>(dialog->child_by_id(204))->check(), 0);
    EXPECT_EQ(dialog->child_by_id(206)->text(), "594");
    EXPECT_EQ(dynamic_cast<ComboBox*>(dialog->child_by_id(208))->current_selection(), 2);
    EXPECT_EQ(dynamic_cast<Button*>(dialog->child_by_id(209))->check(), 1);
    // The loop sends no notification of its own: the owner-drawn button's standard processing clicks once.
    EXPECT_EQ(owner_drawn_clicks, 1);
    // The loop hides the dialog but does not destroy it, which is why the controls can still be
    // read here. The owner, disabled during the run, must take input again.
    EXPECT_FALSE(dialog->is_shown());
    EXPECT_TRUE(frame.is_enabled());
}

TEST_F(DialogRun, EnterAndEscapeFollowTheDialogManagersRules)
{
    // A focused value of 0 leaves the focus where showing the dialog puts it.
    struct Case {
        int focused;
        char const* script;
        int result;
    };
    // Enter: the focused push button's id, else the default button's; Esc: Cancel.
    for (Case c : { Case { 0, "@esc\n", command_id::cancel }, Case { 0, "@enter\n", command_id::ok }, Case { 206, "@enter\n", command_id::ok },
             Case { command_id::cancel, "@enter\n", command_id::cancel } }) {
        SCOPED_TRACE(c.script);
        // Each run ends its dialog, so every case needs a new one. It replaces the fixture's
        // pointer because run() works on that.
        auto made = create_dialog(*system, dialog_template, &frame, [&](int) { return &picture; });
        ASSERT_FALSE(made.is_error());
        dialog = made.value();
        dialog->show(true);
        // Comes after show(), so the focus chosen here overrides whatever showing the dialog did
        // to it.
        if (c.focused)
            system->set_focus(dialog->child_by_id(c.focused));
        auto result = run(c.script);
        ASSERT_FALSE(result.is_error()) << result.error().message();
        EXPECT_EQ(result.value(), c.result);
    }
}

TEST_F(DialogRun, DisabledCancelIgnoresEscapeAndClicks)
{
    dialog->child_by_id(command_id::cancel)->enable(false);
    // The first two actions must leave the loop running. If either one got through to the disabled
    // button, the result would be cancel instead of the OK that the last click gives.
    auto result = run("@esc\n@click 2\n@click 1\n");
    ASSERT_FALSE(result.is_error()) << result.error().message();
    EXPECT_EQ(result.value(), command_id::ok);
}

TEST_F(DialogRun, ADialogEndedBeforeShowingIsNeverShown)
{
    // The result is set before the loop starts. With an empty script there is no action that could
    // end the dialog, so run_modal has to notice the earlier end itself.
    dialog->end(command_id::cancel);
    auto result = run("");
    ASSERT_FALSE(result.is_error());
    EXPECT_EQ(result.value(), command_id::cancel);
    EXPECT_FALSE(dialog->is_shown());
}

TEST(DisabledOwner, TheOwnerTakesNoInputMeanwhileAndComesBackAsItWas)
{
    auto system = make_system();
    // Both starting states matter: a guard that simply enabled the owner at the end would pass the
    // first round and fail the second.
    for (bool const enabled_before : { true, false }) {
        auto& owner = system->create_window<RecordingParent>(nullptr);
        owner.enable(enabled_before);
        {
            // The guard disables the owner for the length of this block and restores it in its
            // destructor. It needs a name, since an unnamed temporary would be gone before the
            // check on the next line.
            DisabledOwner const disabled(&owner);
            EXPECT_FALSE(owner.is_enabled());
        }
        EXPECT_EQ(owner.is_enabled(), enabled_before);
        system->destroy_window(owner);
    }
}

TEST_F(DialogRun, AScriptThatNamesAMissingControlFailsWithItsPlace)
{
    auto result = run("@click 999\n");
    ASSERT_TRUE(result.is_error());
    // The message names the script as run() called it, so a reader can find the failing action.
    EXPECT_NE(result.error().message().find("dialog.script"), std::string::npos) << result.error().message();
    EXPECT_NE(result.error().message().find("no control 999"), std::string::npos) << result.error().message();
    // The dialog goes away on the error path too, not just when a button ends it.
    EXPECT_FALSE(dialog->is_shown());
}

TEST_F(DialogRun, DialogUnitsComeFromTheFontAndTheDialogCentresOnItsOwner)
{
    DialogBaseUnits const units = dialog->base_units();
    // The edges are converted, not the size: the right side is 40 + 50 = 90 units turned into
    // pixels. Controls that touch in the template therefore still touch after rounding.
    EXPECT_EQ(units.to_pixels({ 40, 100, 50, 14 }), (IntRect { units.to_pixels_x(40), units.to_pixels_y(100), units.to_pixels_x(90), units.to_pixels_y(114) }));
    EXPECT_EQ(dialog->child_by_id(1)->rect(), units.to_pixels({ 40, 100, 50, 14 }));
    // The template's size is that of the client area; caption and border are added around it.
    EXPECT_EQ(dialog->client_rect().size(), units.to_pixels({ 0, 0, 200, 120 }).size());
    IntRect const r = dialog->screen_rect();
    // The tolerance covers a dialog of odd size, whose centre cannot fall exactly on the owner's.
    EXPECT_NEAR(r.center().x, 500, 1);
    EXPECT_NEAR(r.center().y, 350, 1);
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, both rounded: 3 * 6 / 4 = 4.5 gives 5, and 5 * 12 / 8 = 7.5 gives 8.
    EXPECT_EQ(DialogBaseUnits({ 6, 12 }).to_pixels_x(3), 5);
    EXPECT_EQ(DialogBaseUnits({ 6, 12 }).to_pixels_y(5), 8);
}

TEST_F(DialogRun, PictureHasTheControlsWhereTheTemplatePutsThem)
{
    dialog->show(true);
    // With the focus in an edit, the template's default button keeps its black frame, which is
    // checked below.
    system->set_focus(dialog->child_by_id(206));
    auto picture = picture_of(*dialog);
    ASSERT_FALSE(picture.is_error());
    Canvas const& canvas = picture.value();
    DialogBaseUnits const units = dialog->base_units();
    // The picture includes caption and border, so template positions have to be moved by the
    // client area's offset within the window.
    IntPoint const client = dialog->frame().top_left();
    auto at = [&](DialogUnitRect r) { return units.to_pixels(r).translated(client); };

    // The default button's black frame, the owner-drawn green face, the edit's white field.
    IntRect const ok = at({ 40, 100, 50, 14 });
    EXPECT_EQ(canvas.pixel(ok.left, ok.center().y), (Color { 0, 0, 0 }));
    // One pixel further left is plain dialog face, which pins the frame to the button's first
    // column.
    EXPECT_EQ(canvas.pixel(ok.left - 1, ok.center().y), system_color(SystemColor::ButtonFace));
    IntRect const owner_drawn = at({ 120, 76, 70, 14 });
    EXPECT_EQ(canvas.pixel(owner_drawn.left, owner_drawn.top), (Color { 0, 128, 0 }));
    EXPECT_EQ(canvas.pixel(owner_drawn.right - 1, owner_drawn.bottom - 1), (Color { 0, 128, 0 }));
    // Right and bottom are exclusive, so this is the first pixel past the button's far corner and
    // must not be green.
    EXPECT_EQ(canvas.pixel(owner_drawn.right, owner_drawn.bottom), system_color(SystemColor::ButtonFace));
    IntRect const edit = at({ 76, 30, 34, 13 });
    EXPECT_EQ(canvas.pixel(edit.left, edit.top), system_color(SystemColor::ButtonShadow));
    // Three pixels in lies beyond the two rings of the sunken edge, inside the white field.
    EXPECT_EQ(canvas.pixel(edit.left + 3, edit.top + 3), (Color { 255, 255, 255 }));
    // The picture static shows the bitmap exactly, from its top-left corner.
    IntRect const bitmap = at({ 120, 8, 70, 40 });
    EXPECT_EQ(canvas.pixel(bitmap.left, bitmap.top), (Color { 192, 192, 192 }));
    EXPECT_EQ(canvas.pixel(bitmap.left + 5, bitmap.top + 4), (Color { 255, 0, 255 }));
    EXPECT_EQ(canvas.pixel(bitmap.left + 34, bitmap.top + 15), (Color { 255, 0, 255 }));
    // The bitmap is 40 pixels wide and its control is wider. Column 40 shows the dialog face, so
    // the picture is not stretched to fill the control.
    EXPECT_EQ(canvas.pixel(bitmap.left + 40, bitmap.top), system_color(SystemColor::ButtonFace));
    // The caption bar starts in the active caption colour.
    EXPECT_EQ(canvas.pixel(3, 3), system_color(SystemColor::ActiveCaption));

    // A reader's picture of what the host draws, refreshed on request.
    if (std::getenv("TESSORA_UPDATE_PICTURES")) {
        std::string const folder = test_tools::source_path("docs/pictures");
        std::filesystem::create_directories(folder);
        ASSERT_FALSE(write_png(canvas, folder + "/test-dialog.png").is_error());
    }

    // A small icon shows at the caption's start, cut to 16 pixels.
    dialog->set_icon(icon_small, std::make_shared<Canvas>(Canvas::create({ 32, 32 }, { 255, 0, 0 }).release_value()));
    Canvas const with_icon = picture_of(*dialog).release_value();
    // The icon covers pixels 4 to 19 in both directions: 4 + 16 = 20 is the first one outside, as
    // the last two checks confirm.
    EXPECT_EQ(with_icon.pixel(4, 4), (Color { 255, 0, 0 }));
    EXPECT_EQ(with_icon.pixel(19, 19), (Color { 255, 0, 0 }));
    EXPECT_NE(with_icon.pixel(20, 4), (Color { 255, 0, 0 }));
    EXPECT_NE(with_icon.pixel(4, 20), (Color { 255, 0, 0 }));
}

TEST(MessageBox, AnswersAreCheckedAgainstTheButtonsAndWrittenToTheTranscript)
{
    auto system = make_system();
    editor::Transcript transcript;
    std::string written;
    // The sink gathers everything the transcript receives into one string that the cases search.
    transcript.add_sink({ [&](std::string_view text) { written += text; }, false });
    struct Case {
        unsigned type;
        char const* script;
        int result;
        char const* echoed;
    };
    // Esc gives OK on a box that has just that button and Cancel where there is a Cancel button. A
    // yes/no box needs a named answer.
    for (Case c : { Case { message_box::ok, "@esc\n", command_id::ok, "确定" }, Case { message_box::yes_no, "@answer no\n", command_id::no, "否" },
             Case { message_box::ok_cancel, "@esc\n", command_id::cancel, "取消" } }) {
        // Without this, text from an earlier case could satisfy the searches below.
        written.clear();
        auto user = editor::ScriptUser::from_text("box.script", c.script);
        ASSERT_FALSE(user.is_error());
        std::optional<Canvas> picture;
        // The callback runs while the box is on screen. The picture has to be taken there, because
        // the box is gone when the call returns.
        auto result = run_message_box(*system, { "请输入一个数", "Tessora", c.type | message_box::icon_exclamation, nullptr }, user.value(), transcript,
            [&](Dialog& box) { picture = picture_of(box).release_value(); });
        ASSERT_FALSE(result.is_error()) << result.error().message();
        EXPECT_EQ(result.value(), c.result);
        EXPECT_NE(written.find("[Tessora] 请输入一个数"), std::string::npos) << written;
        EXPECT_NE(written.find(c.echoed), std::string::npos) << written;
        // The box was shown with its exclamation icon, then went away.
        ASSERT_TRUE(picture.has_value());
        // The sums give pixel (18, 48), counted from the window's corner with border and caption
        // included. A change to the box's layout moves the point that has to be probed.
        EXPECT_EQ(picture->pixel(3 + 11 + 4, 21 + 11 + 16), (Color { 255, 255, 0 }));
        if (c.type == message_box::yes_no && std::getenv("TESSORA_UPDATE_PICTURES")) {
            ASSERT_FALSE(write_png(*picture, test_tools::source_path("docs/pictures/message-box.png")).is_error());
        }
        // No owner was created in this test, so an empty list means the box itself has left the
        // window system.
        EXPECT_TRUE(system->top_level_windows().empty());
    }
    // A yes/no box has no button that Esc could stand for, so the action is an error, not a silent
    // No. The box must be removed in that case as well.
    auto user = editor::ScriptUser::from_text("box.script", "@esc\n");
    ASSERT_FALSE(user.is_error());
    auto refused = run_message_box(*system, { "删除?", "Tessora", message_box::yes_no, nullptr }, user.value(), transcript);
    ASSERT_TRUE(refused.is_error());
    EXPECT_NE(refused.error().message().find("box.script"), std::string::npos) << refused.error().message();
    EXPECT_TRUE(system->top_level_windows().empty());
}

TEST_F(DialogRun, ACaptionGrabPostedFromTheBodyMovesTheDialogWithThePointer)
{
    dialog->show(true);
    IntRect const before = dialog->screen_rect();
    // A spot near the lower left corner of the client area, where the template puts no control.
    IntPoint const body = dialog->client_to_screen({ 5, dialog->client_rect().bottom - 5 });
    // If a control lay under the point, the press would belong to it and the rest of the test
    // would mean nothing.
    ASSERT_EQ(system->window_from_point(body), dialog);
    system->move_mouse(body);
    // Reporting a press on the caption, though the pointer is over the body, starts the system's
    // window move. This is the usual way to let a window be dragged by its body.
    dialog->post(msg::nc_left_button_down, hit_caption, pack_point(body.x, body.y));
    // Posting just queues the message. It has to be delivered before the pointer moves, or there
    // would be no move in progress to follow it.
    dispatch_pending(*dialog, {});
    system->move_mouse(body + IntPoint { 30, 20 });
    system->release_left(body + IntPoint { 30, 20 });
    EXPECT_EQ(dialog->screen_rect(), before.translated({ 30, 20 }));
    // Releasing the button must end the move, or later pointer motion would go on dragging the
    // dialog.
    EXPECT_FALSE(system->is_moving());
}

TEST_F(DialogRun, OwnerDrawnButtonsGetTheirStateInTheItemDescription)
{
    std::vector<unsigned> states;
    // Makes the owner-drawn button the default one, so its description carries the default state
    // along with the others.
    dialog->set_default_id(300);
    dialog->set_hook([&](Window& w, Message const& m) {
        if (m.id == msg::draw_item)
            states.push_back(reinterpret_cast<DrawItem const*>(m.lparam)->state);
        return w.default_procedure(m);
    });
    dialog->show(true);
    auto& button = *dynamic_cast<Button*>(dialog->child_by_id(300));
    system->set_focus(&button);
    button.set_pushed(true);
    // Taking a picture is what makes the button draw. The final check expects exactly two states,
    // so showing, focusing and pushing must not send a draw request of their own.
    ASSERT_FALSE(picture_of(*dialog).is_error());
    // Released before it is disabled, so the second state has no selected flag.
    button.set_pushed(false);
    button.enable(false);
    ASSERT_FALSE(picture_of(*dialog).is_error());
    using namespace owner_draw;
    // Disabling a window leaves the focus on it, as the window system does.
    EXPECT_EQ(states, (std::vector<unsigned> { state_selected | state_focus | state_default, state_disabled | state_focus | state_default }));
}

TEST_F(DialogRun, PicturesAreWrittenWhenShownAndAfterEachAction)
{
    std::string const folder = ::testing::TempDir() + "dialog-pictures";
    // Leftovers from an earlier run could stand in for pictures this run failed to write, or make
    // the check for a fourth file fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DialogPictureWriter writer(folder);
    ModalHooks hooks;
    // The writer is called from this hook alone, yet three files are expected: the loop runs it
    // when the dialog appears and again after an action that leaves the dialog open.
    hooks.on_shown = [&](Dialog&) {
        auto written = writer.write_topmost_dialog(*system);
        ASSERT_FALSE(written.is_error());
        EXPECT_TRUE(written.value().has_value());
    };
    // Box 209 is off already, but the action still counts and gets its picture. The last click
    // closes the dialog, so there are pictures 001 to 003 and no fourth.
    auto user = editor::ScriptUser::from_text("pictures.script", "@check 209 off\n@choose 208 A0\n@click 1\n");
    ASSERT_FALSE(user.is_error());
    auto result = run_modal(*dialog, user.value(), hooks);
    ASSERT_FALSE(result.is_error()) << result.error().message();
    for (char const* name : { "001-dialog-208.png", "002-dialog-208.png", "003-dialog-208.png" }) {
        auto picture = read_png(folder + "/" + name);
        ASSERT_FALSE(picture.is_error()) << picture.error().message();
        // The picture has the size of the whole window, frame included, not that of the client
        // area.
        EXPECT_EQ(picture.value().size(), dialog->rect().size());
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/004-dialog-208.png"));
}

TEST(DialogLists, ScriptedChoicesAndChecksArriveAsClicksOnTheEntries)
{
    auto system = make_system();
    DialogTemplate t;
    t.id = 202;
    t.rect = { 0, 0, 200, 120 };
    // The second list draws its own entries but also keeps their strings, which is what lets a
    // script name an entry by its text.
    t.items = { { 203, ControlKind::ListBox, "", { 5, 5, 80, 40 }, list_style::notify | style::vertical_scroll, 0 },
        { 201, ControlKind::ListBox, "", { 5, 50, 80, 60 }, list_style::notify | list_style::owner_draw_fixed | list_style::has_strings, 0 },
        { 1, ControlKind::Button, "确定", { 100, 100, 40, 14 }, button_style::default_push, 0 } };
    Dialog& dialog = *create_dialog(*system, t, nullptr, {}).release_value();
    auto& records = *dynamic_cast<ListBox*>(dialog.child_by_id(203));
    auto& layers = *dynamic_cast<ListBox*>(dialog.child_by_id(201));
    layers.enable_checks();
    // Twelve entries are more than a list 40 units high can show at eight units to a line of text,
    // so the script also has to reach an entry outside the view.
    for (int i = 0; i < 12; ++i)
        records.add_string("记录" + std::to_string(i));
    layers.add_string("0");
    layers.add_string("墙");
    std::vector<Notification> seen;
    dialog.set_hook([&](Window& w, Message const& m) {
        // Leaves out control 1, so the click that closes the dialog does not appear among the list
        // notifications.
        if (m.id == msg::command && command_control_id(m.wparam) != 1)
            seen.push_back({ command_control_id(m.wparam), command_code(m.wparam) });
        return w.default_procedure(m);
    });
    // The second "on" for the same entry must do nothing. If it clicked again, the box would
    // toggle back to off and two more notifications would arrive.
    auto user = editor::ScriptUser::from_text("lists.script", "@choose 203 记录10\n@dblclick 203 记录2\n@check 201 墙 on\n@check 201 墙 on\n@choose 201 0\n@click 1\n").release_value();
    auto result = run_modal(dialog, user, {});
    ASSERT_FALSE(result.is_error()) << result.error().message();
    // The double click selects its entry as well, replacing the earlier choice of entry 10.
    EXPECT_EQ(records.current_selection(), 2);
    EXPECT_EQ(layers.check(1), 1);
    EXPECT_EQ(layers.check(0), 0);
    EXPECT_EQ(layers.current_selection(), 0);
    using namespace notify;
    // In order: the choice in 203, then the double click's selection followed by the double click
    // itself, then the first check's selection and check change, then the last choice in 201. The
    // repeated check adds nothing.
    EXPECT_EQ(seen, (std::vector<Notification> { { 203, list_selection_change }, { 203, list_selection_change }, { 203, list_double_click },
                        { 201, list_selection_change }, { 201, check_list_check_change }, { 201, list_selection_change } }));
}

TEST_F(DialogRun, AsTextEachShownControlInTabOrderWithItsStateAndEntries)
{
    dynamic_cast<Button&>(*dialog->child_by_id(209)).set_check(1);
    // Setting the text directly bypasses the number style, which filters typed characters. The
    // escape character starts a terminal control sequence, so the listing must print it as a
    // visible \e and not pass it on.
    dialog->child_by_id(206)->set_text("12\x1b[2J");
    dialog->child_by_id(205)->enable(false);
    // A hidden control is left out of the listing, so 213 does not appear below although the
    // template has it.
    dialog->child_by_id(213)->show(false);
    dialog->show(true);
    dispatch_pending(*dialog, {});
    // Controls without an id of their own show a dash. In the combo box the first line gives the
    // current choice, and the mark among the entries shows the same one.
    EXPECT_EQ(dialog_as_text(*dialog),
        "== 绘制图框 (dialog 208) ==\n"
        "  -     group   \"图幅\"\n"
        "  204   radio   \"基本幅面\"\n"
        "  205   radio   \"自定幅面\"  (disabled)\n"
        "  208   combo   \"A1\"\n"
        "          \"A0\"\n"
        "        > \"A1\"\n"
        "          \"A2\"\n"
        "  206   edit    \"12\\e[2J\"\n"
        "  209   check   \"图签栏\"  (checked)\n"
        "  -     label   \"说明\"\n"
        "  300   button  \"选择\"\n"
        "  1     button  \"绘制\"  (default)\n"
        "  2     button  \"取消\"\n");
}

TEST(DialogLists, AsTextACheckListShowsItsBoxesAndAMessageBoxItsLinesAndDefault)
{
    auto system = make_system();
    DialogTemplate t;
    t.id = 202;
    t.caption = "图层";
    t.rect = { 0, 0, 200, 120 };
    t.items = { { 201, ControlKind::ListBox, "", { 5, 50, 80, 60 }, list_style::notify | list_style::owner_draw_fixed | list_style::has_strings, 0 },
        { 207, ControlKind::Edit, "", { 5, 5, 80, 12 }, edit_style::password, 0 } };
    Dialog& dialog = *create_dialog(*system, t, nullptr, {}).release_value();
    auto& layers = *dynamic_cast<ListBox*>(dialog.child_by_id(201));
    layers.enable_checks();
    layers.add_string("0");
    layers.add_string("墙");
    layers.set_check(1, 1);
    // Two characters, six bytes in UTF-8, yet the listing shows four stars: neither the text nor
    // its length can be read from it.
    dialog.child_by_id(207)->set_text("秘密");
    // This dialog has not been shown, and its controls are listed all the same. The entries carry
    // no selection mark because nothing has been selected.
    EXPECT_EQ(dialog_as_text(dialog),
        "== 图层 (dialog 202) ==\n"
        "  201   list    \n"
        "          [ ] \"0\"\n"
        "          [x] \"墙\"\n"
        "  207   edit    \"****\"\n");

    // Builds the box without running it, so its text can be read without a script or an answer.
    Dialog& box = *create_message_box_window(*system, { "第一行\n第二行 A&&B", "Tessora", message_box::yes_no, nullptr }).release_value();
    std::string const text = dialog_as_text(box);
    EXPECT_NE(text.find("== Tessora (message box) ==\n"), std::string::npos) << text;
    // The box's text is shown as written; the buttons' mnemonic marks are not.
    EXPECT_NE(text.find("\"第一行\n                 第二行 A&&B\""), std::string::npos) << text;
    // Yes is the first button and the default one; the ids 6 and 7 are the standard answers for
    // Yes and No.
    EXPECT_NE(text.find("  6     button  \"是(Y)\"  (default)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  7     button  \"否(N)\"\n"), std::string::npos) << text;
}
