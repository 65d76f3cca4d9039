// Buttons over the window layer's buttons.
#include "host/sdk/framework/CButton.h"

#include "host/sdk/framework/WindowCreation.h"
#include "host/win/Button.h"

namespace {

// State queries and changes cast the attached core window to win::Button and forward to it, so an
// object without a window, or with a window of another kind, reads as 0 and ignores changes. The
// style pair works on the inherited window style instead.
win::Button* button(CWnd const& wnd) { return dynamic_cast<win::Button*>(wnd.CoreWindow()); }

}

BOOL CButton::Create(LPCTSTR caption, DWORD style, RECT const& rect, CWnd* parent, UINT id)
{
    return CreateChild<win::Button>(*this, parent, rect, std::string(caption ? caption : ""), style, int(id));
}

int CButton::GetCheck() const
{
    win::Button* b = button(*this);
    return b ? b->check() : 0;
}

void CButton::SetCheck(int check)
{
    if (win::Button* b = button(*this))
        b->set_check(check);
}

UINT CButton::GetState() const
{
    win::Button* b = button(*this);
    if (!b)
        return 0;
    // The check value occupies the low bits and the flags sit above it: a checked button with the
    // focus gives 1 | 0x8 = 0x9.
    return UINT(b->check()) | (b->is_pushed() ? BST_PUSHED : 0u) | (b->has_focus() ? BST_FOCUS : 0u);
}

void CButton::SetState(BOOL pushed)
{
    if (win::Button* b = button(*this))
        b->set_pushed(pushed != FALSE);
}

UINT CButton::GetButtonStyle() const
{
    return GetStyle() & 0xFFFF;
}

void CButton::SetButtonStyle(UINT style, BOOL)
{
    // Removing the whole low word first replaces the old button style instead of merging with it;
    // the mask keeps the new value out of the high window style bits.
    ModifyStyle(0xFFFF, style & 0xFFFF);
}
