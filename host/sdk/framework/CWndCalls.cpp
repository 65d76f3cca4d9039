// The framework's window object: the calls on its window (children, text, style, state, focus,
// capture, geometry, icons, fonts, messages).
#include "host/sdk/framework/CWnd.h"

#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/sdk/framework/WindowHandles.h"
#include "host/win/Dialog.h"
#include "host/win/WindowSystem.h"

// Carries out the framework's calls on the core window behind m_hWnd. Without a window they give
// null, zero, FALSE or an empty text or rectangle, except that MessageBox passes the null handle
// on. Windows returned as results go through window_handle and FromHandle, so the caller gets the
// attached object or a kept wrapper. ModifyStyle, MoveWindow and SetFont invalidate the window
// themselves and ignore their flags or repaint argument.
CWnd* CWnd::GetDlgItem(int id) const
{
    win::Window* window = CoreWindow();
    return window ? FromHandle(sdk::window_handle(window->child_by_id(id))) : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    win::Window* window = CoreWindow();
    return window ? window->id() : 0;
}

CWnd* CWnd::GetParent() const
{
    win::Window* window = CoreWindow();
    if (!window)
        return nullptr;
    // A dialog's parent in the framework's sense is its owner.
    if (auto* dialog = dynamic_cast<win::Dialog*>(window))
        return FromHandle(sdk::window_handle(dialog->owner()));
    return FromHandle(sdk::window_handle(window->parent()));
}

void CWnd::SetWindowText(LPCTSTR text)
{
    if (win::Window* window = CoreWindow())
        window->set_text(text ? text : "");
}

void CWnd::GetWindowText(CString& text) const
{
    win::Window* window = CoreWindow();
    text = window ? window->text().c_str() : "";
}

int CWnd::GetWindowTextLength() const
{
    win::Window* window = CoreWindow();
    // Counts bytes, not characters, and leaves out the terminating zero.
    return window ? int(window->text().size()) : 0;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    CWnd* item = GetDlgItem(id);
    // Cleared first, so a missing item gives an empty text and 0 instead of the caller's old
    // content.
    text = "";
    if (item)
        item->GetWindowText(text);
    return text.GetLength();
}

DWORD CWnd::GetStyle() const
{
    win::Window* window = CoreWindow();
    return window ? window->style() : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    win::Window* window = CoreWindow();
    if (!window)
        return FALSE;
    // Bits are removed before others are added, so a bit named in both ends up set: style 5,
    // remove 1, add 3 gives 7.
    DWORD const style = (window->style() & ~remove) | add;
    // FALSE here means the style already was as asked, and the repaint is spared.
    if (style == window->style())
        return FALSE;
    window->set_style(style);
    window->invalidate();
    return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    win::Window* window = CoreWindow();
    if (!window)
        return FALSE;
    // The result tells whether the window was disabled before, not whether the call succeeded, so
    // it is read ahead of the change.
    BOOL const was_disabled = !window->is_enabled();
    window->enable(enable != FALSE);
    return was_disabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    win::Window* window = CoreWindow();
    return window && window->is_enabled();
}

BOOL CWnd::ShowWindow(int command)
{
    win::Window* window = CoreWindow();
    if (!window)
        return FALSE;
    BOOL const was_shown = window->is_shown();
    // Only SW_HIDE hides. Any other command, minimizing and maximizing included, just shows the
    // window.
    window->show(command != SW_HIDE);
    return was_shown;
}

BOOL CWnd::IsWindowVisible() const
{
    win::Window* window = CoreWindow();
    return window && window->is_visible();
}

CWnd* CWnd::SetFocus()
{
    win::Window* window = CoreWindow();
    if (!window)
        return nullptr;
    // Read before the focus moves, as the caller gets the window that had it.
    win::Window* previous = window->system().focus();
    window->system().set_focus(window);
    return FromHandle(sdk::window_handle(previous));
}

CWnd* CWnd::GetFocus()
{
    // A static call has no window to reach the window system through, so it asks the running
    // services; with no host the answer is null.
    auto* services = sdk::WindowServices::running();
    return services ? FromHandle(sdk::window_handle(services->windows().focus())) : nullptr;
}

CWnd* CWnd::GetCapture()
{
    auto* services = sdk::WindowServices::running();
    return services ? FromHandle(sdk::window_handle(services->windows().capture())) : nullptr;
}

CWnd* CWnd::SetCapture()
{
    win::Window* window = CoreWindow();
    return window ? FromHandle(sdk::window_handle(window->system().set_capture(*window))) : nullptr;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    win::Window* window = CoreWindow();
    // A null rect is ignored, while a missing window overwrites the caller's rectangle with an
    // empty one.
    if (rect)
        *rect = window ? sdk::framework_rect(window->screen_rect()) : CRect();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    win::Window* window = CoreWindow();
    if (rect)
        *rect = window ? sdk::framework_rect(window->client_rect()) : CRect();
}

void CWnd::ClientToScreen(POINT* point) const
{
    win::Window* window = CoreWindow();
    if (!window || !point)
        return;
    win::IntPoint const p = window->client_to_screen({ point->x, point->y });
    *point = { p.x, p.y };
}

void CWnd::ScreenToClient(POINT* point) const
{
    win::Window* window = CoreWindow();
    if (!window || !point)
        return;
    win::IntPoint const p = window->screen_to_client({ point->x, point->y });
    *point = { p.x, p.y };
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    if (!rect)
        return;
    // Each corner goes through the point overload. Without a window that leaves the points alone,
    // so the rectangle comes back unchanged.
    POINT top_left { rect->left, rect->top };
    POINT bottom_right { rect->right, rect->bottom };
    ScreenToClient(&top_left);
    ScreenToClient(&bottom_right);
    *rect = { top_left.x, top_left.y, bottom_right.x, bottom_right.y };
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    if (win::Window* window = CoreWindow()) {
        window->set_rect(win::IntRect::from_size({ x, y }, { width, height }));
        window->invalidate();
    }
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    // The other overload wants a size, not edges: left 10 and right 110 give a width of 100.
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::CenterWindow(CWnd* alternate)
{
    auto* dialog = dynamic_cast<win::Dialog*>(CoreWindow());
    // Windows other than dialogs stay where they are.
    if (!dialog)
        return;
    // Centring works from the dialog's owner, so the alternate becomes the owner for that one
    // call. The real owner is put back afterwards, or GetParent would go on returning the
    // alternate.
    win::Window* const owner = dialog->owner();
    if (alternate && alternate->CoreWindow())
        dialog->set_owner(alternate->CoreWindow());
    dialog->center_on_owner();
    dialog->set_owner(owner);
}

void CWnd::Invalidate(BOOL)
{
    if (win::Window* window = CoreWindow())
        window->invalidate();
}

HICON CWnd::GetIcon(BOOL big) const
{
    win::Window* window = CoreWindow();
    // The services translate between icon handles and core icons, so a window alone is not enough
    // here.
    auto* services = sdk::FrameworkServices::running();
    if (!window || !services)
        return nullptr;
    return reinterpret_cast<HICON>(const_cast<void*>(services->icon_handle(window->icon(big ? win::icon_big : win::icon_small))));
}

HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    win::Window* window = CoreWindow();
    auto* services = sdk::FrameworkServices::running();
    if (!window || !services)
        return nullptr;
    // The handle is turned into a core icon for the window, and the icon that comes back is turned
    // into a handle for the caller.
    win::Icon const previous = window->set_icon(big ? win::icon_big : win::icon_small, services->icon(icon));
    return reinterpret_cast<HICON>(const_cast<void*>(services->icon_handle(previous)));
}

CFont* CWnd::GetFont() const
{
    win::Window* window = CoreWindow();
    if (!window)
        return nullptr;
    // The font object is made on the first call and reused, so the pointer stays the same. Each
    // call refreshes it with the window's present font, which also changes what an earlier
    // caller's pointer shows.
    if (!m_font)
        m_font = std::make_unique<CFont>();
    m_font->SetCoreFont(window->font());
    return m_font.get();
}

void CWnd::SetFont(CFont* font, BOOL)
{
    win::Window* window = CoreWindow();
    // A null font, or one without a core font, leaves the present font in place; it does not reset
    // to a default.
    if (window && font && font->CoreFont()) {
        window->set_font(font->CoreFont());
        window->invalidate();
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM w, LPARAM l)
{
    win::Window* window = CoreWindow();
    return window ? window->send(message, w, l) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM w, LPARAM l)
{
    win::Window* window = CoreWindow();
    if (!window)
        return FALSE;
    // TRUE says only that the message was posted; the result of handling it is not available to
    // the caller.
    window->post(message, w, l);
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    // The leading :: is needed, since the plain name would find this method instead of the global
    // function.
    return ::MessageBox(m_hWnd, text, caption, type);
}
