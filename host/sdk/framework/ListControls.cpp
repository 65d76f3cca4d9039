// List boxes, check list boxes and combo boxes over the window layer's list controls.
#include "host/sdk/framework/CComboBox.h"
#include "host/sdk/framework/CListBox.h"

#include "host/win/ListBox.h"

namespace {

// Forwards list box and combo box calls to the core list control behind the object's window. Each
// call looks the control up anew and casts it, so nothing is cached and a call made before
// attachment, or on a window of another kind, changes nothing and returns a fixed fallback value.
// Indices and search starts pass through unchanged, so their handling rests with the core control.
// Check states need the narrower ListBox cast, and PreSubclassWindow switches them on during
// attachment.
win::ListControl* list(CWnd const& wnd) { return dynamic_cast<win::ListControl*>(wnd.CoreWindow()); }
// Building a std::string from a null pointer is undefined, so null text becomes an empty string.
std::string text_of(LPCTSTR text) { return text ? text : ""; }

}

// Without a list the count is 0, not the -1 of the other calls, so a loop up to the count simply
// does not run.
int CListControl::GetCount() const
{
    win::ListControl* l = list(*this);
    return l ? l->items().count() : 0;
}

int CListControl::AddString(LPCTSTR text)
{
    win::ListControl* l = list(*this);
    return l ? l->add_string(text_of(text)) : -1;
}

int CListControl::InsertString(int index, LPCTSTR text)
{
    win::ListControl* l = list(*this);
    return l ? l->insert_string(index, text_of(text)) : -1;
}

int CListControl::DeleteString(int index)
{
    win::ListControl* l = list(*this);
    return l ? l->delete_string(index) : -1;
}

void CListControl::ResetContent()
{
    if (win::ListControl* l = list(*this))
        l->reset_content();
}

int CListControl::GetCurSel() const
{
    win::ListControl* l = list(*this);
    return l ? l->current_selection() : -1;
}

int CListControl::SetCurSel(int index)
{
    win::ListControl* l = list(*this);
    return l ? l->set_current_selection(index) : -1;
}

int CListControl::FindString(int start, LPCTSTR text) const
{
    win::ListControl* l = list(*this);
    return l ? l->find_string(start, text_of(text)) : -1;
}

int CListControl::FindStringExact(int start, LPCTSTR text) const
{
    win::ListControl* l = list(*this);
    return l ? l->find_string_exact(start, text_of(text)) : -1;
}

int CListControl::SelectString(int start, LPCTSTR text)
{
    win::ListControl* l = list(*this);
    return l ? l->select_string(start, text_of(text)) : -1;
}

// Without a list the caller's text is emptied, so no earlier content survives the call.
void CListControl::EntryText(int index, CString& text) const
{
    win::ListControl* l = list(*this);
    text = l ? l->item_text(index) : std::string {};
}

int CListControl::EntryLength(int index) const
{
    win::ListControl* l = list(*this);
    // The index is tested before the text is read, which keeps -1 for a missing entry apart from 0
    // for an empty one.
    return l && l->items().contains(index) ? int(l->item_text(index).size()) : -1;
}

int CCheckListBox::GetCheck(int index) const
{
    auto* l = dynamic_cast<win::ListBox*>(CoreWindow());
    return l ? l->check(index) : 0;
}

void CCheckListBox::SetCheck(int index, int check)
{
    if (auto* l = dynamic_cast<win::ListBox*>(CoreWindow()))
        l->set_check(index, check);
}

void CCheckListBox::PreSubclassWindow()
{
    // The check boxes are the framework's: a list box becomes a check list when its object attaches.
    if (auto* l = dynamic_cast<win::ListBox*>(CoreWindow()))
        l->enable_checks();
}
