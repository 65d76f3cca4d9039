// List boxes: entries, selection, checks, user clicks and their notifications, and the classic look.
#include "host/win/ListBox.h"

#include "host/win/ClassicLook.h"
#include "host/win/WindowSystem.h"

namespace win {

namespace {
constexpr int scroll_bar_width = 16;
constexpr int check_box_width = 13;
}

// The sort style bit is handed on as the flag that fixes for good whether added entries are
// sorted.
ListBox::ListBox(WindowSystem& system, std::uint32_t style, int id)
    : ListControl(system, "ListBox", style, id, style & list_style::sort)
{
}

// An index out of range is ignored without a repaint.
void ListBox::set_check(int index, int state)
{
    if (items().contains(index)) {
        mutable_items().at(index).check = state;
        invalidate();
    }
}

// The selection is stored before the parent hears of it, so a handler that asks for the current
// selection gets the new entry.
void ListBox::select_by_user(int index)
{
    set_current_selection(index);
    if (notifies())
        notify_parent(notify::list_selection_change);
}

int ListBox::item_height() const
{
    // With checks a row is at least 15 pixels high, which leaves a pixel above and below the
    // 13-pixel box even in a small font.
    int const text = font()->metrics().height();
    return m_has_checks ? std::max(text, check_box_width + 2) : text;
}

IntRect ListBox::item_rect(int index) const
{
    IntRect const inside = client_rect().inflated(-2);
    // Rows are placed relative to the first visible entry: with m_top 3, rows 14 high and
    // inside.top 2, entry 5 starts at 2 + 2 * 14 = 30. Entries before m_top land above the field.
    int const top = inside.top + (index - m_top) * item_height();
    // The strip for the bar is kept free whenever the style asks for one, even while paint draws
    // none, so row widths do not depend on the number of entries.
    bool const bar = style() & style::vertical_scroll;
    return { inside.left, top, inside.right - (bar ? scroll_bar_width : 0), top + item_height() };
}

IntRect ListBox::check_box_rect(int index) const
{
    IntRect const row = item_rect(index);
    return IntRect::from_size({ row.left + 1, row.top + (row.height() - check_box_width) / 2 }, { check_box_width, check_box_width });
}

// Counts whole rows only: 96 pixels hold 6 rows of 14. The outer max keeps at least one row for
// scrolling and hit testing, the inner one prevents a division by zero.
int ListBox::visible_rows() const { return std::max(1, client_rect().inflated(-2).height() / std::max(1, item_height())); }

int ListBox::item_from_point(IntPoint p) const
{
    for (int i = m_top; i < items().count() && i < m_top + visible_rows(); ++i) {
        if (item_rect(i).contains(p))
            return i;
    }
    return ItemList::none;
}

// Scrolls no further than needed: with 6 visible rows and m_top 0, entry 8 moves m_top to 3,
// making it the last visible row. An entry already in view leaves m_top alone.
void ListBox::scroll_into_view(int index)
{
    if (index < m_top)
        m_top = index;
    else if (index >= m_top + visible_rows())
        m_top = index - visible_rows() + 1;
    invalidate();
}

LResult ListBox::default_procedure(Message const& message)
{
    // Unpacked for every message, but only the mouse cases below use it as a point.
    IntPoint const at { point_x(message.lparam), point_y(message.lparam) };
    switch (message.id) {
    case msg::left_button_down: {
        system().set_focus(this);
        int const index = item_from_point(at);
        // A press on empty space takes the focus and keeps the selection.
        if (index == ItemList::none)
            return 0;
        // The parent is notified of the selection before the check is toggled. Its handler may
        // alter the entries; check and set_check both tolerate an index that has gone out of range
        // by then.
        select_by_user(index);
        if (m_has_checks && check_box_rect(index).contains(at)) {
            // Any non-zero state toggles to 0, so a click never produces a value other than 0 or
            // 1.
            set_check(index, check(index) ? 0 : 1);
            notify_parent(notify::check_list_check_change);
        }
        return 0;
    }
    case msg::left_button_double_click:
        if (item_from_point(at) != ItemList::none && notifies())
            notify_parent(notify::list_double_click);
        return 0;
    default:
        return ListControl::default_procedure(message);
    }
}

void ListBox::paint(DeviceContext& dc)
{
    IntRect const inside = paint_field(dc, client_rect(), is_enabled());
    for (int i = m_top; i < items().count(); ++i) {
        IntRect const row = item_rect(i);
        // Stops at the first row that starts below the field; a row only partly inside is still
        // drawn.
        if (row.top >= inside.bottom)
            break;
        bool const selected = i == current_selection();
        IntRect text_rect = row;
        if (m_has_checks) {
            paint_check_mark_box(dc, check_box_rect(i).top_left(), items().at(i).check, is_enabled());
            // Moves the text past the check box, so the highlight and focus rectangle leave the
            // box uncovered.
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
        bool const overflows = items().count() > visible_rows();
        // With disable_no_scroll the bar is drawn even when all entries fit, and overflows is then
        // passed as false.
        if (overflows || (style() & list_style::disable_no_scroll))
            paint_vertical_scroll_bar(dc, { inside.right - scroll_bar_width, inside.top, inside.right, inside.bottom }, overflows);
    }
}

}
