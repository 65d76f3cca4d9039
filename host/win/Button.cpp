// Buttons: the press, capture and release of the standard processing, the click that follows, and the classic look.
#include "host/win/Button.h"

#include "host/win/ClassicLook.h"
#include "host/win/Dialog.h"
#include "host/win/DrawItem.h"
#include "host/win/WindowSystem.h"

namespace win {

// Turns mouse, focus and click messages into a button's pushed and checked state, and paints that
// state. A press takes focus and capture; while capture lasts, mouse moves update the pushed look,
// and the release clicks only if the pointer is still inside. click() advances the check of the
// automatic types before it notifies the parent, so the parent's handler reads the new state.
// paint() chooses the look from the type bits of the style.
Button::Button(WindowSystem& system, std::string text, std::uint32_t style, int id)
    : Window(system, "Button", style, id)
{
    store_text(std::move(text));
}

bool Button::is_check_box() const
{
    auto const t = type();
    return t == button_style::check_box || t == button_style::auto_check_box || t == button_style::three_state || t == button_style::auto_three_state;
}

void Button::set_check(int state)
{
    // An unchanged value stops here, so clearing a radio group repaints just the buttons whose
    // mark really changes.
    if (state != m_check) {
        m_check = state;
        invalidate();
    }
}

void Button::set_pushed(bool pushed)
{
    if (pushed != m_pushed) {
        m_pushed = pushed;
        invalidate();
    }
}

void Button::click()
{
    if (!is_enabled())
        return;
    switch (type()) {
    case button_style::auto_check_box:
        // Any non-zero check clears, so an indeterminate 2 set from outside goes to 0 and not to
        // 1.
        set_check(m_check ? 0 : 1);
        break;
    case button_style::auto_three_state:
        // Cycles 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0.
        set_check((m_check + 1) % 3);
        break;
    case button_style::auto_radio:
        // The group holds this button too, so one pass checks it and clears the others. Without a
        // parent the group is empty and no check changes.
        for (Button* member : radio_group(*this))
            member->set_check(member == this ? 1 : 0);
        break;
    // The other types keep their check; changing it is left to whoever handles the notification.
    default:
        break;
    }
    notify_parent(notify::button_clicked);
}

void Button::press()
{
    system().set_focus(this);
    // Capture is what the move and release handling below tests for, so a press must take it or
    // the release would not click.
    system().set_capture(*this);
    set_pushed(true);
}

LResult Button::default_procedure(Message const& message)
{
    // Read before the switch, because several branches change the capture themselves.
    bool const captured = system().capture() == this;
    switch (message.id) {
    case msg::left_button_down:
        press();
        return 0;
    case msg::left_button_double_click:
        press();
        // The second press of a double click is a full press whose release clicks again; these
        // types report the double click as well.
        if (is_radio() || type() == button_style::owner_draw || (style() & button_style::notify))
            notify_parent(notify::button_double_clicked);
        return 0;
    case msg::mouse_move:
        // Dragging off the button lifts it and dragging back lowers it; without capture, a move
        // changes nothing.
        if (captured)
            set_pushed(client_rect().contains({ point_x(message.lparam), point_y(message.lparam) }));
        return 0;
    case msg::left_button_up:
        if (captured) {
            // Worked out before the capture is released, because the capture_changed branch clears
            // m_pushed. click() comes last, so the parent's handler runs with the press already
            // over.
            bool const released_over = m_pushed && client_rect().contains({ point_x(message.lparam), point_y(message.lparam) });
            system().release_capture();
            if (released_over)
                click();
        }
        return 0;
    case msg::capture_changed:
        // However the capture is lost, the press ends here without a click.
        set_pushed(false);
        return 0;
    case msg::kill_focus:
        // Losing focus in mid-press abandons it: the later release finds no capture and does not
        // click.
        if (captured)
            system().release_capture();
        invalidate();
        return 0;
    case msg::set_focus:
        invalidate();
        return 0;
    case msg::button_click:
        click();
        return 0;
    case msg::erase_background:
        // Buttons paint their whole face, apart from owner-drawn ones that leave it to the owner.
        return 1;
    default:
        return Window::default_procedure(message);
    }
}

void Button::paint(DeviceContext& dc)
{
    IntRect const client = client_rect();
    switch (type()) {
    case button_style::owner_draw: {
        unsigned state = 0;
        state |= m_pushed ? owner_draw::state_selected : 0;
        state |= has_focus() ? owner_draw::state_focus : 0;
        state |= is_enabled() ? 0 : owner_draw::state_disabled;
        // Owner-drawn and default push share the same type bits, so the style cannot say both; the
        // dialog's default id decides instead.
        if (auto const* dialog = dynamic_cast<Dialog const*>(parent()); dialog && dialog->default_id() == id())
            state |= owner_draw::state_default;
        // The item is a local passed by address, so the owner may use it only during the send.
        DrawItem item { owner_draw::type_button, id(), 0, owner_draw::action_draw_entire, state, this, &dc, client, 0 };
        if (parent())
            parent()->send(msg::draw_item, WParam(id()), LParam(&item));
        return;
    }
    case button_style::group_box:
        paint_group_box(dc, client);
        return;
    default:
        break;
    }
    // Check boxes and radio buttons with the push-like style are drawn as push buttons too.
    if (is_push_button() || (style() & button_style::push_like)) {
        paint_push(dc, client);
        return;
    }
    dc.fill_rect(client, system_color(SystemColor::ButtonFace));
    paint_mark(dc, client);
}

void Button::paint_push(DeviceContext& dc, IntRect r)
{
    dc.fill_rect(r, system_color(SystemColor::ButtonFace));
    // A push-like button stays down for as long as its check is non-zero, not just while the mouse
    // holds it.
    bool const pushed = m_pushed || (m_check && (style() & button_style::push_like));
    bool const framed = is_default() || has_focus();
    IntRect face = r;
    if (framed) {
        dc.frame_rect(r, system_color(SystemColor::WindowFrame));
        face = r.inflated(-1);
    }
    if (pushed) {
        dc.frame_rect(face, system_color(SystemColor::ButtonShadow));
    } else {
        dc.draw_edge(face, Edge::Raised);
    }
    unsigned format = text_format::single_line | text_format::vcenter;
    auto const align = style() & button_style::center;
    // center is the left and right bits together, so both bits set, or neither, gives centred
    // text.
    format |= align == button_style::left ? text_format::left : align == button_style::right ? text_format::right : text_format::center;
    // The label moves one pixel right and down with the pushed face.
    IntRect const text_rect = face.inflated(-3).translated(pushed ? IntPoint { 1, 1 } : IntPoint {});
    paint_label(dc, text(), text_rect, format, is_enabled());
    if (has_focus())
        dc.draw_focus_rect(r.inflated(framed ? -4 : -3));
}

void Button::paint_mark(DeviceContext& dc, IntRect r)
{
    // These sizes must match what paint_radio_mark() and paint_check_mark_box() draw.
    int const mark = is_radio() ? 12 : 13;
    // Centred vertically: a 13-pixel mark in a height of 20 starts 3 pixels down.
    IntPoint const at { r.left, r.top + (r.height() - mark) / 2 };
    if (is_radio())
        paint_radio_mark(dc, at, m_check == 1, is_enabled());
    else
        paint_check_mark_box(dc, at, m_check, is_enabled());
    IntRect const label { r.left + mark + 4, r.top, r.right, r.bottom };
    paint_label(dc, text(), label, text_format::single_line | text_format::vcenter, is_enabled());
    if (has_focus()) {
        IntSize const extent = dc.font().measure(text());
        int const top = label.top + (label.height() - extent.height) / 2;
        dc.draw_focus_rect({ label.left - 1, top - 1, std::min(label.right, label.left + extent.width + 1), top + extent.height + 1 });
    }
}

void Button::paint_group_box(DeviceContext& dc, IntRect r)
{
    int const text_height = dc.font().metrics().height();
    // The top line runs through the middle of the caption's height: 6 pixels down for a 13-pixel
    // font. The interior is not filled.
    dc.draw_edge({ r.left, r.top + text_height / 2, r.right, r.bottom }, Edge::Etched);
    if (text().empty())
        return;
    IntSize const extent = dc.font().measure(text());
    IntRect const label { r.left + 8, r.top, std::min(r.right - 8, r.left + 8 + extent.width + 4), r.top + text_height };
    // Blanks the line behind the caption, so it must follow the edge. The strip is 4 pixels wider
    // than the text, leaving 2 on either side.
    dc.fill_rect(label, system_color(SystemColor::ButtonFace));
    paint_label(dc, text(), label.translated({ 2, 0 }), text_format::single_line | text_format::left, is_enabled());
}

std::vector<Button*> radio_group(Window const& member)
{
    std::vector<Button*> group;
    Window const* parent = member.parent();
    if (!parent)
        return group;
    bool found = false;
    for (auto const& sibling : parent->children()) {
        bool const starts_group = sibling->style() & style::group;
        // Once the member is found, the next group start ends the search; before that, it discards
        // what was collected. With A (group), B, C (group), D all radio buttons, asking for D
        // gives C and D.
        if (starts_group && !group.empty() && found)
            break;
        if (starts_group)
            group.clear();
        if (auto* button = dynamic_cast<Button*>(sibling.get()); button && button->is_radio())
            group.push_back(button);
        // Set after the group test, so a member that itself starts a group does not end it at
        // once.
        found |= sibling.get() == &member;
    }
    return found ? group : std::vector<Button*> {};
}

}
