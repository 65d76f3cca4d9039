// Controls notify when and only when the window system does, and keep their state by its rules.
#include "WinFixture.h"

#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/Edit.h"
#include "host/win/ListBox.h"

using namespace win;
using namespace win::testing;

namespace {

// The window system is declared first because the parent is created from it while the fixture is
// being built. The parent records the notifications its controls send, and each take() hands over
// what has gathered since the last one.
struct Controls : ::testing::Test {
    std::unique_ptr<WindowSystem> system = make_system();
    RecordingParent& parent = system->create_window<RecordingParent>(nullptr);

    // Creates the control with the parent as first argument and the given ones after it, then
    // places it. The rectangle is in the parent's coordinates. The test gets a reference and never
    // deletes the control.
    template<typename T, typename... A>
    T& make(IntRect r, A&&... args)
    {
        T& control = system->create_window<T>(&parent, std::forward<A>(args)...);
        control.set_rect(r);
        return control;
    }
};

constexpr std::uint32_t shown = style::child | style::visible;

}

TEST_F(Controls, ButtonClicksOnceOnReleaseOverItAndNeverByCode)
{
    auto& button = make<Button>({ 10, 10, 90, 30 }, "确定", shown | button_style::push, 1);
    click_at(*system, center_of(button));
    EXPECT_EQ(parent.take(), (std::vector<Notification> { { 1, notify::button_clicked } }));
    // The press captured the mouse, and the click must have given it back.
    EXPECT_EQ(system->capture(), nullptr);
    EXPECT_TRUE(button.has_focus());

    // Pressed, dragged off and released outside: the pushed look follows the pointer, no click.
    system->move_mouse(center_of(button));
    // Mouse input is queued, so the button reacts only when the messages are dispatched.
    system->press_left(center_of(button));
    dispatch_all(*system);
    EXPECT_TRUE(button.is_pushed());
    system->move_mouse({ 200, 200 });
    dispatch_all(*system);
    // The button has captured the mouse and therefore still hears of moves outside it. That is how
    // it can drop the pushed look here and take it up again when the pointer returns.
    EXPECT_FALSE(button.is_pushed());
    system->move_mouse(center_of(button));
    dispatch_all(*system);
    EXPECT_TRUE(button.is_pushed());
    system->move_mouse({ 200, 200 });
    system->release_left({ 200, 200 });
    dispatch_all(*system);
    // Where the button is released decides: it was pressed on the button but let go at (200, 200).
    EXPECT_TRUE(parent.take().empty());

    // State changes ask for a repaint, which the next picture takes.
    button.mark_painted();
    button.set_pushed(true);
    EXPECT_TRUE(button.needs_paint());
    button.set_pushed(false);

    // Setting the check by code notifies nobody, and a disabled button ignores both click() and
    // the mouse, so the parent has nothing to take.
    button.set_check(1);
    button.enable(false);
    button.click();
    click_at(*system, center_of(button));
    EXPECT_TRUE(parent.take().empty());
    button.enable(true);
    button.send(msg::button_click);
    // Sending the click message to an enabled button does notify the parent, and does so once.
    EXPECT_EQ(parent.take().size(), 1u);
}

TEST_F(Controls, LosingFocusWhileHeldReleasesTheCapture)
{
    auto& button = make<Button>({ 10, 10, 90, 30 }, "A", shown, 5);
    // A second control that can take the focus away from the held button.
    auto& other = make<Edit>({ 10, 50, 90, 70 }, "", shown, 6);
    system->move_mouse(center_of(button));
    system->press_left(center_of(button));
    dispatch_all(*system);
    ASSERT_EQ(system->capture(), &button);
    system->set_focus(&other);
    // No messages are dispatched in between: the capture and the pushed look must be gone by the
    // time set_focus returns.
    EXPECT_EQ(system->capture(), nullptr);
    EXPECT_FALSE(button.is_pushed());
}

TEST_F(Controls, AutoRadioButtonsCheckOneOfTheirGroupAndCheckBoxesToggle)
{
    // The group style opens a new group, which runs until the next control that has it. The first
    // two buttons thus form one group, and the third and the check box each open another.
    auto& a = make<Button>({ 0, 0, 50, 12 }, "横向", shown | style::group | button_style::auto_radio, 211);
    auto& b = make<Button>({ 0, 20, 50, 32 }, "竖向", shown | button_style::auto_radio, 212);
    auto& c = make<Button>({ 0, 40, 50, 52 }, "其它", shown | style::group | button_style::auto_radio, 213);
    auto& box = make<Button>({ 0, 60, 50, 72 }, "图签栏", shown | style::group | button_style::auto_check_box, 209);
    EXPECT_EQ(radio_group(b), (std::vector<Button*> { &a, &b }));
    // Checked beforehand, so that a click which wrongly cleared buttons beyond its own group would
    // be noticed.
    c.set_check(1);
    click_at(*system, center_of(a));
    click_at(*system, center_of(b));
    EXPECT_EQ(a.check(), 0);
    EXPECT_EQ(b.check(), 1);
    EXPECT_EQ(c.check(), 1);
    click_at(*system, center_of(box));
    EXPECT_EQ(box.check(), 1);
    click_at(*system, center_of(box));
    EXPECT_EQ(box.check(), 0);
    // Four clicks give four notifications. The check set by code adds none, and neither does the
    // first button when it loses its check to the second.
    EXPECT_EQ(parent.take(), (std::vector<Notification> { { 211, 0 }, { 212, 0 }, { 209, 0 }, { 209, 0 } }));
}

TEST_F(Controls, EditsNotifyProgrammaticAndTypedChangesAndFilterTyping)
{
    auto& digits = make<Edit>({ 0, 0, 200, 20 }, "", shown | edit_style::number | edit_style::auto_horizontal_scroll, 206);
    digits.set_text("841");
    // Changing the text by code notifies just as typing does, with the update before the change.
    EXPECT_EQ(parent.take(), (std::vector<Notification> { { 206, notify::edit_update }, { 206, notify::edit_change } }));
    digits.type_replacing("5a9");
    // The typed text takes the place of 841, and the number style drops the letter: 5, a, 9 leaves
    // 59.
    EXPECT_EQ(digits.text(), "59");
    // Two accepted characters at two notifications each; the refused letter sends none.
    EXPECT_EQ(parent.take().size(), 4u);

    auto& narrow = make<Edit>({ 0, 30, 30, 50 }, "", shown, 207);
    narrow.type_replacing("1234567890123");
    // Without the scroll style, typing stops being accepted once the text fills the width of 30.
    // The same text in an equally narrow edit with that style goes in whole.
    EXPECT_LT(narrow.text().size(), 13u);
    EXPECT_FALSE(narrow.text().empty());
    auto& wide = make<Edit>({ 0, 60, 30, 80 }, "", shown | edit_style::auto_horizontal_scroll, 208);
    wide.type_replacing("1234567890123");
    EXPECT_EQ(wide.text(), "1234567890123");
}

TEST_F(Controls, FindStringIsACaseInsensitiveWrappingPrefixSearch)
{
    auto& combo = make<ComboBox>({ 0, 0, 100, 20 }, shown | combo_style::drop_down_list, 221);
    for (char const* item : { "Alpha", "beta", "ALPINE", "Gamma" })
        combo.add_string(item);
    struct Case {
        int start;
        char const* text;
        int prefix;
        int exact;
    };
    // The search starts after the given index, wraps, and tries the start entry last. From 0, AL
    // finds ALPINE at 2; from 2 it wraps round to Alpha at 0; from 1, beta comes back to itself.
    // Empty text matches nothing, and a start of 7, past the end, still finds Gamma.
    for (Case c : { Case { -1, "al", 0, -1 }, Case { 0, "AL", 2, -1 }, Case { 2, "al", 0, -1 }, Case { -1, "BETA", 1, 1 },
             Case { 1, "beta", 1, 1 }, Case { -1, "", -1, -1 }, Case { -1, "x", -1, -1 }, Case { 7, "gam", 3, -1 } }) {
        SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.start));
        EXPECT_EQ(combo.find_string(c.start, c.text), c.prefix);
        EXPECT_EQ(combo.find_string_exact(c.start, c.text), c.exact);
    }
}

TEST_F(Controls, ComboSelectionByCodeIsSilentByUserNotifies)
{
    auto& list = make<ComboBox>({ 0, 0, 100, 20 }, shown | combo_style::drop_down_list, 208);
    list.add_string("A0");
    list.add_string("A1");
    EXPECT_EQ(list.current_selection(), -1);
    EXPECT_EQ(list.text(), "");
    list.set_current_selection(1);
    EXPECT_EQ(list.text(), "A1");
    // A search without a match keeps the selection instead of clearing it.
    EXPECT_EQ(list.select_string(-1, "zz"), -1);
    EXPECT_EQ(list.current_selection(), 1);
    EXPECT_EQ(list.select_string(-1, "a0"), 0);
    EXPECT_EQ(list.text(), "A0");
    EXPECT_TRUE(parent.take().empty());
    // Stands for a choice by the user, which notifies where the same choice by code did not.
    list.user_select(1);
    EXPECT_EQ(parent.take(), (std::vector<Notification> { { 208, notify::combo_selection_change } }));
    list.reset_content();
    EXPECT_EQ(list.text(), "");

    auto& editable = make<ComboBox>({ 0, 30, 100, 50 }, shown | combo_style::drop_down, 226);
    editable.add_string("墙体");
    editable.user_type("新层");
    EXPECT_EQ(editable.text(), "新层");
    // Typed text that equals no entry leaves nothing selected, though the text itself stays.
    EXPECT_EQ(editable.current_selection(), -1);
    // Two characters, each with two notifications, as in a plain edit.
    EXPECT_EQ(parent.take().size(), 4u);
    editable.user_type("墙体");
    // Typing the full text of an entry selects that entry.
    EXPECT_EQ(editable.current_selection(), 0);
}

TEST_F(Controls, SortedListsInsertIgnoringCaseBeforeEqualEntries)
{
    auto& sorted = make<ListBox>({ 0, 0, 100, 100 }, shown | list_style::sort, 224);
    for (char const* item : { "b", "A", "c", "a" })
        sorted.add_string(item);
    std::vector<std::string> order;
    for (int i = 0; i < sorted.items().count(); ++i)
        order.push_back(sorted.item_text(i));
    // The list grows as b; A b; A b c; a A b c. The last entry equals A when case is ignored and
    // goes in before it.
    EXPECT_EQ(order, (std::vector<std::string> { "a", "A", "b", "c" }));
    // Inserting at a given index overrides the sort style, so z lands in front of everything.
    EXPECT_EQ(sorted.insert_string(0, "z"), 0);
}

TEST_F(Controls, ListBoxesNotifyOnlyWithTheNotifyStyleAndCheckListsToggle)
{
    auto& quiet = make<ListBox>({ 0, 0, 100, 100 }, shown, 1);
    auto& loud = make<ListBox>({ 100, 0, 200, 100 }, shown | list_style::notify, 203);
    // Entry rectangles are in the list's client coordinates, while clicks are given in screen
    // coordinates.
    auto entry = [](ListBox const& list, int i) { return list.client_to_screen(list.item_rect(i).center()); };
    for (ListBox* list : { &quiet, &loud }) {
        list->add_string("one");
        list->add_string("two");
        click_at(*system, entry(*list, 1));
        EXPECT_EQ(list->current_selection(), 1);
        // Moves the selection back by code, which must add no notification to the one from the
        // click.
        list->set_current_selection(0);
    }
    // Both lists changed their selection, but only the one with the notify style told its parent.
    EXPECT_EQ(parent.take(), (std::vector<Notification> { { 203, notify::list_selection_change } }));
    // The entry is already selected, and clicking it still notifies. The double click after it
    // adds its own notification without another selection change.
    click_at(*system, entry(loud, 0));
    system->double_click_left(entry(loud, 0));
    dispatch_all(*system);
    EXPECT_EQ(parent.take(), (std::vector<Notification> { { 203, notify::list_selection_change }, { 203, notify::list_double_click } }));
    // Below the last entry nothing is selected.
    click_at(*system, loud.client_to_screen({ 50, 90 }));
    // The earlier selection stays; a click on empty space does not clear it.
    EXPECT_EQ(loud.current_selection(), 0);
    EXPECT_TRUE(parent.take().empty());

    auto& checks = make<ListBox>({ 0, 100, 100, 200 }, shown | list_style::notify | list_style::owner_draw_fixed | list_style::has_strings, 201);
    checks.enable_checks();
    checks.add_string("0");
    checks.add_string("墙");
    checks.set_check(0, 1);
    EXPECT_TRUE(parent.take().empty());
    click_at(*system, checks.client_to_screen(checks.check_box_rect(1).center()));
    EXPECT_EQ(checks.check(1), 1);
    EXPECT_EQ(checks.current_selection(), 1);
    // A click on the box does two things in a fixed order: it selects the entry, then changes its
    // check.
    EXPECT_EQ(parent.take(), (std::vector<Notification> { { 201, notify::list_selection_change }, { 201, notify::check_list_check_change } }));
    // A click on an entry's text selects it and leaves its check.
    click_at(*system, checks.client_to_screen({ 60, checks.item_rect(0).center().y }));
    EXPECT_EQ(checks.check(0), 1);
    EXPECT_EQ(checks.current_selection(), 0);
}

TEST_F(Controls, ListsScrollAnEntryIntoViewBeforeItIsClicked)
{
    auto& list = make<ListBox>({ 0, 0, 100, 60 }, shown | style::vertical_scroll, 203);
    for (int i = 0; i < 20; ++i)
        list.add_string("层" + std::to_string(i));
    // An entry out of view still has a rectangle, but it lies outside the client area, so the
    // point hits no entry. A test has to scroll before it clicks.
    EXPECT_EQ(list.item_from_point(list.item_rect(15).center()), ItemList::none);
    list.scroll_into_view(15);
    EXPECT_EQ(list.item_from_point(list.item_rect(15).center()), 15);
    EXPECT_TRUE(list.client_rect().contains(list.item_rect(15).center()));
    list.scroll_into_view(2);
    EXPECT_EQ(list.item_rect(2).top, 2);
}

TEST_F(Controls, LeaveTrackingPostsOneLeaveWhenThePointerGoes)
{
    auto& button = make<Button>({ 10, 10, 90, 30 }, "A", shown, 7);
    std::vector<std::uint32_t> seen;
    // Records each message and passes it on, so the button behaves as it would without the hook.
    button.set_hook([&](Window& w, Message const& m) {
        seen.push_back(m.id);
        return w.default_procedure(m);
    });
    // Tracking is refused while the pointer is not over the window.
    EXPECT_FALSE(system->track_mouse_leave(button));
    system->move_mouse(center_of(button));
    EXPECT_TRUE(system->track_mouse_leave(button));
    system->move_mouse({ 300, 250 });
    system->move_mouse({ 301, 250 });
    dispatch_all(*system);
    // The first move outside uses up the request, so the second posts nothing more.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), msg::mouse_leave), 1);
    system->move_mouse(center_of(button));
    EXPECT_TRUE(system->track_mouse_leave(button));
    EXPECT_TRUE(system->cancel_mouse_leave(button));
    // Cancelling reports whether a request was pending, and the call before has already removed
    // it.
    EXPECT_FALSE(system->cancel_mouse_leave(button));
    EXPECT_EQ(system->window_from_point(center_of(button)), &button);
    button.enable(false);
    // Disabled windows are passed over when the window under a point is looked up, so the parent
    // behind the button is found.
    EXPECT_EQ(system->window_from_point(center_of(button)), &parent);
}
