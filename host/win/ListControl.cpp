// Entries and selection of list boxes and combo boxes, kept in step.
#include "host/win/ListControl.h"

#include "host/win/WindowSystem.h"

namespace win {

ListControl::ListControl(WindowSystem& system, std::string class_name, std::uint32_t style, int id, bool sorted)
    : Window(system, std::move(class_name), style, id)
    , m_items(sorted)
{
}

// Stores index unchecked, so callers pass a valid index or none. The member is set before the hook
// runs, letting an override read the new selection; the hook also runs when the index stays the
// same.
void ListControl::change_selection(int index)
{
    m_selection = index;
    on_selection_changed();
    invalidate();
}

void ListControl::follow_selection(int index)
{
    m_selection = m_items.contains(index) ? index : ItemList::none;
    invalidate();
}

int ListControl::add_string(std::string text)
{
    int const index = m_items.add(std::move(text));
    // Keeps the same entry selected as it shifts down: with entry 2 selected, an insertion at 1
    // makes it 3. Having no selection is -1, below every index, and stays so.
    if (m_selection >= index)
        ++m_selection;
    invalidate();
    return index;
}

int ListControl::insert_string(int index, std::string text)
{
    int const at = m_items.insert(index, std::move(text));
    // The test for none is needed: a failed insertion and an empty selection are both -1, so the
    // comparison alone would raise the selection to 0.
    if (at != ItemList::none && m_selection >= at)
        ++m_selection;
    invalidate();
    return at;
}

int ListControl::delete_string(int index)
{
    int const remaining = m_items.remove(index);
    if (remaining == ItemList::none)
        return remaining;
    // Deleting the selected entry clears the selection and runs the hook. Deleting an earlier one
    // only renumbers it, 4 to 3 for instance, without the hook because the same entry stays
    // selected.
    if (m_selection == index)
        change_selection(ItemList::none);
    else if (m_selection > index)
        --m_selection;
    invalidate();
    return remaining;
}

void ListControl::reset_content()
{
    // The entries go first, so the hook already sees an empty list.
    m_items.clear();
    change_selection(ItemList::none);
}

int ListControl::set_current_selection(int index)
{
    change_selection(m_items.contains(index) ? index : ItemList::none);
    return m_selection;
}

int ListControl::select_string(int start, std::string_view text)
{
    int const found = m_items.find_prefix(start, text);
    if (found != ItemList::none)
        set_current_selection(found);
    return found;
}

LResult ListControl::default_procedure(Message const& message)
{
    switch (message.id) {
    case msg::left_button_down:
        system().set_focus(this);
        return 0;
    case msg::set_focus:
    case msg::kill_focus:
        invalidate();
        return 0;
    default:
        return Window::default_procedure(message);
    }
}

}
