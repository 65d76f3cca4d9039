// The modal loop over the user's dialog actions.
#include "host/win/ModalLoop.h"

#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/DisabledOwner.h"
#include "host/win/Edit.h"
#include "host/win/ListBox.h"
#include "host/win/WindowSystem.h"

namespace win {

namespace {

using Kind = editor::DialogAction::Kind;

// Drives a dialog with user actions in place of real mouse and keyboard input. run_modal shows the
// dialog and run_actions alternates between taking an action, applying it with perform_action and
// draining the message queue with dispatch_pending. Most control actions become mouse input at a
// computed point, and keys are posted to the queue. An action that does not fit comes back as an
// error and is rejected to the user, while a failing user ends the loop.
bool belongs_to(Window const* window, Dialog const& dialog)
{
    for (; window; window = window->parent()) {
        if (window == &dialog)
            return true;
    }
    return false;
}

base::Error unfit(Dialog const& dialog, int id, std::string const& why)
{
    return base::Error::from_string("dialog " + std::to_string(dialog.template_id()) + ", control " + std::to_string(id) + ": " + why);
}

// Every action on a control passes through here, so a hidden control is refused just as a missing
// one is.
base::ErrorOr<Window*> shown_control(Dialog& dialog, int id)
{
    Window* const control = TRY(dialog.control(id));
    if (!control->is_visible())
        return unfit(dialog, id, "the control is hidden");
    return control;
}

void click_at(Window& window, IntPoint client)
{
    IntPoint const at = window.client_to_screen(client);
    WindowSystem& system = window.system();
    system.move_mouse(at);
    system.press_left(at);
    system.release_left(at);
}

void click(Window& window) { click_at(window, window.client_rect().center()); }

// A second click soon after the first: the window system reports the second press as a double click.
void double_click_at(Window& window, IntPoint client)
{
    click_at(window, client);
    // Worked out again, because handling the first click may have moved the window. The window
    // sees press, release, double click, release.
    IntPoint const at = window.client_to_screen(client);
    window.system().double_click_left(at);
    window.system().release_left(at);
}

void press_key(Dialog& dialog, WParam key)
{
    Window* const focus = dialog.system().focus();
    // Posted rather than sent, so that the key goes through dispatch_pending, where pre_translate
    // and the dialog's own key handling see it first. The dialog itself is the target when nothing
    // has the focus or the focus lies outside it.
    dialog.system().post(focus && belongs_to(focus, dialog) ? *focus : dialog, { msg::key_down, key, 0 });
}

// The entry an action names: by exact text, or by index.
base::ErrorOr<int> entry_of(Dialog const& dialog, editor::DialogAction const& action, ItemList const& items)
{
    // Only ChooseIndex goes by index; the other kinds, DoubleClick and CheckEntry among them, look
    // for the text. With equal texts the first entry wins.
    if (action.kind == Kind::ChooseIndex) {
        if (!items.contains(action.index))
            return unfit(dialog, action.control_id, "no entry " + std::to_string(action.index) + " among " + std::to_string(items.count()));
        return action.index;
    }
    for (int i = 0; i < items.count(); ++i) {
        if (items.at(i).text == action.text)
            return i;
    }
    return unfit(dialog, action.control_id, "no entry '" + action.text + "'");
}

}

base::ErrorOr<void> perform_action(Dialog& dialog, editor::DialogAction const& action)
{
    // These kinds concern the dialog as a whole and must be settled before the control lookup
    // below, which would fail for them. ExpectDialog carries a template id in control_id.
    switch (action.kind) {
    case Kind::ExpectDialog:
        if (dialog.template_id() != action.control_id)
            return base::Error::from_string("expected dialog " + std::to_string(action.control_id) + ", the dialog shown is " + std::to_string(dialog.template_id()));
        return {};
    case Kind::Enter:
        press_key(dialog, key::enter);
        return {};
    case Kind::Escape:
        press_key(dialog, key::escape);
        return {};
    case Kind::Panel:
        return base::Error::from_string("a panel button was given while dialog " + std::to_string(dialog.template_id()) + " is open");
    default:
        break;
    }
    Window* control = TRY(shown_control(dialog, action.control_id));
    auto* list = dynamic_cast<ListBox*>(control);
    auto* combo = dynamic_cast<ComboBox*>(control);
    switch (action.kind) {
    case Kind::Click:
        click(*control);
        return {};
    case Kind::DoubleClick:
        if (list) {
            int const entry = TRY(entry_of(dialog, action, list->items()));
            // Scrolling comes first, because the entry's rectangle depends on the scroll position
            // and the click has to land inside the visible list.
            list->scroll_into_view(entry);
            double_click_at(*list, list->item_rect(entry).center());
            return {};
        }
        double_click_at(*control, control->client_rect().center());
        return {};
    case Kind::SetText:
        if (auto* edit = dynamic_cast<Edit*>(control)) {
            // The click comes before the typing, as a person would first put the focus in the
            // field.
            click(*edit);
            edit->type_replacing(action.text);
            return {};
        }
        if (combo && combo->has_edit_field()) {
            combo->user_type(action.text);
            return {};
        }
        return unfit(dialog, action.control_id, "the control takes no typed text");
    case Kind::ChooseText:
    case Kind::ChooseIndex:
        if (list) {
            int const entry = TRY(entry_of(dialog, action, list->items()));
            list->scroll_into_view(entry);
            // Away from the check box, which a click on the entry's text leaves alone.
            IntRect const row = list->item_rect(entry);
            // A check box ending at 16 in a row ending at 116 puts the click at 66, halfway across
            // the rest of the row.
            int const x = list->has_checks() ? (list->check_box_rect(entry).right + row.right) / 2 : row.center().x;
            click_at(*list, { x, row.center().y });
            return {};
        }
        if (combo) {
            combo->user_select(TRY(entry_of(dialog, action, combo->items())));
            return {};
        }
        return unfit(dialog, action.control_id, "the control has no entries to choose");
    case Kind::Check: {
        auto* button = dynamic_cast<Button*>(control);
        if (!button || !(button->is_check_box() || button->is_radio()))
            return unfit(dialog, action.control_id, "the control is not a check box or radio button");
        // Clicks only when the state differs, since a click on a box already as wanted would
        // toggle it away. Any state other than 1 counts as not checked.
        if ((button->check() == 1) != action.checked)
            click(*button);
        return {};
    }
    case Kind::CheckEntry: {
        if (!list || !list->has_checks())
            return unfit(dialog, action.control_id, "the control is not a check list");
        int const entry = TRY(entry_of(dialog, action, list->items()));
        // Here any state other than 0 counts as checked. An entry already as wanted is neither
        // scrolled to nor clicked.
        if ((list->check(entry) != 0) != action.checked) {
            list->scroll_into_view(entry);
            click_at(*list, list->check_box_rect(entry).center());
        }
        return {};
    }
    default:
        // Reached only by a kind that has no case in either switch, so a new kind needs one here
        // or above.
        VERIFY_NOT_REACHED();
    }
}

void dispatch_pending(Dialog& dialog, ModalHooks const& hooks)
{
    WindowSystem& system = dialog.system();
    // Checked before each message, so that whatever is queued behind the one that ended the dialog
    // stays in the queue.
    while (!dialog.has_ended()) {
        auto next = system.take_next();
        if (!next)
            return;
        // The hook has the first say, then the dialog's key handling, and only what both leave
        // reaches the target. Messages for windows outside the dialog skip the key handling.
        if (hooks.pre_translate && hooks.pre_translate(*next->target, next->message))
            continue;
        if (belongs_to(next->target, dialog) && dialog.handle_dialog_key(next->message))
            continue;
        next->target->send(next->message);
    }
}

namespace {

// The actions the user gives a shown dialog until it ends; fails when the user fails.
base::ErrorOr<void> run_actions(Dialog& dialog, editor::User& user, ModalHooks const& hooks)
{
    // Messages already queued are handled before the first action, so the user acts on a settled
    // dialog, and one that ends here asks for nothing.
    dispatch_pending(dialog, hooks);
    while (!dialog.has_ended()) {
        if (hooks.on_shown && dialog.is_visible())
            hooks.on_shown(dialog);
        auto const action = TRY(user.next_dialog_action());
        if (auto done = perform_action(dialog, action); done.is_error()) {
            // A refused action does not end the dialog: unless the rejection itself fails,
            // on_shown is called again and the user is asked for another action.
            TRY(user.reject(done.error().message()));
            continue;
        }
        dispatch_pending(dialog, hooks);
    }
    return {};
}

}

base::ErrorOr<int> run_modal(Dialog& dialog, editor::User& user, ModalHooks const& hooks)
{
    if (dialog.has_ended())
        return dialog.result();
    DisabledOwner const disabled_owner(dialog.owner());
    dialog.show(true);
    // The outcome is kept until the dialog is hidden; unwrapping it here would leave the dialog on
    // screen when the user fails.
    auto ran = run_actions(dialog, user, hooks);
    dialog.show(false);
    TRY(std::move(ran));
    return dialog.result();
}

}
