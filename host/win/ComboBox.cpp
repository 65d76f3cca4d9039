// Combo boxes: the list, the selection shown in the field, user choices and typing, and the classic look.
#include "host/win/ComboBox.h"

#include "host/win/ClassicLook.h"
#include "host/win/WindowSystem.h"

namespace win {

// Keeps the field's text and the list's selection in step and tells the parent what a person did.
// A changed selection is copied into the field, while typing goes the other way: the text is
// stored first and then looked up among the entries. Notifications go out after both are updated,
// so a handler reads matching values. Painting covers the closed field and its arrow button.
ComboBox::ComboBox(WindowSystem& system, std::uint32_t style, int id)
    : ListControl(system, "ComboBox", style, id, style & combo_style::sort)
{
}

void ComboBox::on_selection_changed() { store_text(item_text(current_selection())); }

void ComboBox::user_select(int index)
{
    // A bad index or a disabled control is ignored before the focus moves or the parent hears of
    // it.
    if (!items().contains(index) || !is_enabled())
        return;
    system().set_focus(this);
    set_current_selection(index);
    // Sent even when the chosen entry was already the selected one.
    notify_parent(notify::combo_selection_change);
}

void ComboBox::user_type(std::string_view typed)
{
    if (!has_edit_field() || !is_enabled())
        return;
    system().set_focus(this);
    auto change_to = [&](std::string shown) {
        store_text(std::move(shown));
        // The stored text is the search key, so this has to follow store_text().
        follow_selection(items().find_exact(-1, text()));
        notify_parent(notify::combo_edit_update);
        notify_parent(notify::combo_edit_change);
    };
    if (typed.empty()) {
        // Typing nothing clears the field, and an already empty field sends no notification.
        if (!text().empty())
            change_to({});
        return;
    }
    // The typed text replaces the old and grows from its start: "abc" gives "a", "ab", "abc", with
    // both edit notifications each time.
    for (std::size_t end = 1; end <= typed.size(); ++end) {
        // One change per whole character: UTF-8 continuation bytes wait for their character's end.
        if (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80)
            continue;
        change_to(std::string(typed.substr(0, end)));
    }
}

// The 8 pixels are the field's 2-pixel edge and the 2-pixel text inset in paint(), above and
// below; a 13-pixel font gives 21.
int ComboBox::field_height() const { return font()->metrics().height() + 8; }

LResult ComboBox::default_procedure(Message const& message)
{
    switch (message.id) {
    case msg::set_text:
        // The field of a drop-down takes any text; a drop-down list only selects an entry that matches.
        if (has_edit_field()) {
            // lparam must hold the address of a std::string, not of a character array.
            store_text(*reinterpret_cast<std::string const*>(message.lparam));
            invalidate();
            return 1;
        }
        return select_string(-1, *reinterpret_cast<std::string const*>(message.lparam)) != ItemList::none;
    default:
        return ListControl::default_procedure(message);
    }
}

void ComboBox::paint(DeviceContext& dc)
{
    IntRect const client = client_rect();
    // The client area may be taller than the closed field; only the field's part at the top is
    // painted.
    IntRect const field { client.left, client.top, client.right, client.top + std::min(client.height(), field_height()) };
    IntRect const inside = paint_field(dc, field, is_enabled());
    int const button_width = std::min(16, inside.width());
    IntRect const button { inside.right - button_width, inside.top, inside.right, inside.bottom };
    paint_arrow_button(dc, button, is_enabled());
    IntRect text_rect { inside.left, inside.top, button.left, inside.bottom };
    // Only a drop-down list with focus and a selection shows the highlight.
    bool const highlighted = !has_edit_field() && has_focus() && current_selection() != ItemList::none;
    if (highlighted)
        dc.fill_rect(text_rect.inflated(-1), system_color(SystemColor::Highlight));
    dc.set_background_mode(BackgroundMode::Transparent);
    dc.set_text_color(system_color(!is_enabled() ? SystemColor::GrayText : highlighted ? SystemColor::HighlightText : SystemColor::WindowText));
    dc.draw_text(text(), text_rect.inflated(-2), text_format::single_line | text_format::vcenter | text_format::no_prefix);
}

}
