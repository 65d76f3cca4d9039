// Dialog windows: ending, centring and the Enter and Esc rules of the dialog manager.
#include "host/win/Dialog.h"

#include "host/win/Button.h"
#include "host/win/WindowSystem.h"

namespace win {

// Carries a dialog from its first focus to its result. initialize_dialog sends the init message
// and may place the focus; later the Enter and Esc keys and the close message all become commands
// through send_command. The default procedure answers an OK or Cancel command with end, which only
// records the result in m_ended and m_result. Closing the window is left to the code that reads
// them.
Dialog::Dialog(WindowSystem& system, std::string caption, std::uint32_t style, int template_id)
    : Window(system, "#32770", style, template_id)
{
    store_text(std::move(caption));
    set_frame(dialog_frame_widths(style));
}

IntRect dialog_frame_widths(std::uint32_t style)
{
    int const border = (style & (style::dialog_frame | style::border)) ? 3 : 0;
    // The whole mask must be set, so a style with only some of the caption's bits gets no bar.
    // With border and caption the widths are left 3, top 3 + 18 = 21, right 3, bottom 3.
    int const caption = (style & style::caption) == style::caption ? 18 : 0;
    return { border, border + caption, border, border };
}

base::ErrorOr<Window*> Dialog::control(int id) const
{
    if (Window* const found = child_by_id(id))
        return found;
    return base::Error::from_string("dialog " + std::to_string(template_id()) + " has no control " + std::to_string(id));
}

void Dialog::end(int result)
{
    m_ended = true;
    m_result = result;
}

void Dialog::center_on_owner()
{
    IntRect const area = m_owner ? m_owner->screen_rect() : IntRect { 0, 0, system().screen_size().width, system().screen_size().height };
    IntSize const size = rect().size();
    int x = area.left + (area.width() - size.width) / 2;
    int y = area.top + (area.height() - size.height) / 2;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
    // dialog 1000 wide on an 800 wide screen gets the range 0 to 0, so its left edge stays
    // visible.
    x = std::clamp(x, 0, std::max(0, system().screen_size().width - size.width));
    y = std::clamp(y, 0, std::max(0, system().screen_size().height - size.height));
    set_rect(IntRect::from_size({ x, y }, size));
}

void Dialog::send_command(int id)
{
    // An id without a control still sends its command, with a null control, so Esc works in a
    // dialog that has no Cancel button.
    Window* const control = child_by_id(id);
    if (control && !control->is_enabled())
        return;
    send(msg::command, pack_command(id, notify::button_clicked), LParam(control));
}

bool Dialog::handle_dialog_key(Message const& message)
{
    if (message.id != msg::key_down)
        return false;
    if (message.wparam == key::escape) {
        // The key counts as taken even when a disabled Cancel button stops the command.
        send_command(command_id::cancel);
        return true;
    }
    if (message.wparam != key::enter)
        return false;
    // Only a push button that is a direct child takes Enter for itself; with the focus on a check
    // box or inside a nested dialog, the default id is sent.
    auto const* focused = dynamic_cast<Button const*>(system().focus());
    if (focused && focused->parent() == this && focused->is_push_button()) {
        send_command(focused->id());
        return true;
    }
    send_command(m_default_id);
    return true;
}

void initialize_dialog(Dialog& dialog, LParam parameter)
{
    Window* first_tab_stop = nullptr;
    for (auto const& child : dialog.children()) {
        if ((child->style() & style::tab_stop) && child->is_shown() && child->is_enabled()) {
            first_tab_stop = child.get();
            break;
        }
    }
    // The handler may already have ended the dialog, and then the focus stays where it is.
    if (dialog.send(msg::init_dialog, WParam(first_tab_stop), parameter) != 0 && first_tab_stop && !dialog.has_ended())
        dialog.system().set_focus(first_tab_stop);
}

LResult Dialog::default_procedure(Message const& message)
{
    switch (message.id) {
    case msg::command: {
        int const id = command_control_id(message.wparam);
        if (command_code(message.wparam) == notify::button_clicked && (id == command_id::ok || id == command_id::cancel))
            end(id);
        return 0;
    }
    case msg::init_dialog:
        return 1;
    case msg::close:
        send_command(command_id::cancel);
        return 0;
    default:
        return Window::default_procedure(message);
    }
}

}
