// List boxes: entries, selection, checks, user clicks and their notifications, and the classic look.
#include "host/win/ListBox.h"

#include "host/win/ClassicLook.h"
#include "host/win/WindowSystem.h"

namespace win {

namespace {
constexpr int scroll_bar_width = 16;
constexpr int check_box_width = 13;
}

ListBox::ListBox(WindowSystem& system, std::uint32_t style, int id)
    : ListControl(system, "ListBox", style, id, style & list_style::sort)
{
}

void ListBox::set_check(int index, int state)
{
    if (items().contains(index)) {
        mutable_items().at(index).check = state;
        invalidate();
    }
}

void ListBox::user_select(int index)
{
    if (!items().contains(index) || !is_enabled())
        return;
    system().set_focus(this);
    set_current_selection(index);
    if (notifies())
        notify_parent(notify::list_selection_change);
}

void ListBox::user_double_click(int index)
{
    user_select(index);
    if (items().contains(index) && is_enabled() && notifies())
        notify_parent(notify::list_double_click);
}

void ListBox::user_toggle_check(int index)
{
    if (!m_has_checks || !items().contains(index) || !is_enabled())
        return;
    user_select(index);
    set_check(index, check(index) ? 0 : 1);
    notify_parent(notify::check_list_check_change);
}

int ListBox::item_height() const
{
    int const text = font()->metrics().height();
    return m_has_checks ? std::max(text, check_box_width + 2) : text;
}

IntRect ListBox::item_rect(int index) const
{
    IntRect const inside = client_rect().inflated(-2);
    int const top = inside.top + (index - m_top) * item_height();
    bool const bar = style() & style::vertical_scroll;
    return { inside.left, top, inside.right - (bar ? scroll_bar_width : 0), top + item_height() };
}

void ListBox::paint(DeviceContext& dc)
{
    IntRect const inside = paint_field(dc, client_rect(), is_enabled());
    for (int i = m_top; i < items().count(); ++i) {
        IntRect const row = item_rect(i);
        if (row.top >= inside.bottom)
            break;
        bool const selected = i == current_selection();
        IntRect text_rect = row;
        if (m_has_checks) {
            paint_check_mark_box(dc, { row.left + 1, row.top + (row.height() - check_box_width) / 2 }, items().at(i).check, is_enabled());
            text_rect.left += check_box_width + 3;
        }
        if (selected)
            dc.fill_rect(text_rect, system_color(SystemColor::Highlight));
        dc.set_background_mode(BackgroundMode::Transparent);
        dc.set_text_color(system_color(!is_enabled() ? SystemColor::GrayText : selected ? SystemColor::HighlightText : SystemColor::WindowText));
        dc.draw_text(items().at(i).text, text_rect.translated({ 2, 0 }), text_format::single_line | text_format::vcenter | text_format::no_prefix);
        if (selected && has_focus())
            dc.draw_focus_rect(text_rect);
    }
    if (style() & style::vertical_scroll) {
        int const visible_rows = inside.height() / std::max(1, item_height());
        bool const overflows = items().count() > visible_rows;
        if (overflows || (style() & list_style::disable_no_scroll))
            paint_vertical_scroll_bar(dc, { inside.right - scroll_bar_width, inside.top, inside.right, inside.bottom }, overflows);
    }
}

}
