// The framework's window object: attachment, the message-map walk, and the window calls.
#include "host/sdk/framework/CWnd.h"

#include "host/sdk/framework/CDC.h"
#include "host/sdk/framework/CGdiObjects.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/sdk/WindowServices.h"
#include "host/win/Dialog.h"
#include "host/win/DrawItem.h"
#include "host/win/WindowSystem.h"

namespace {

win::Window* core(HWND handle) { return reinterpret_cast<win::Window*>(handle); }
HWND handle_of(win::Window* window) { return reinterpret_cast<HWND>(window); }

CRect rect_of(win::IntRect r) { return { r.left, r.top, r.right, r.bottom }; }

}

CRuntimeClass const CWnd::classCWnd { "CWnd", nullptr };

CWnd::~CWnd()
{
    Detach();
}

AFX_MSGMAP const* CWnd::GetThisMessageMap()
{
    static AFX_MSGMAP_ENTRY const entries[] = { { 0, 0, 0, AfxHandler {} } };
    static AFX_MSGMAP const map { nullptr, &entries[0] };
    return &map;
}

AFX_MSGMAP const* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

CWnd* CWnd::FromHandle(HWND handle)
{
    auto* services = sdk::FrameworkServices::running();
    return services ? services->wrapper(core(handle)) : nullptr;
}

BOOL CWnd::Attach(HWND handle)
{
    auto* services = sdk::FrameworkServices::running();
    win::Window* window = core(handle);
    if (!services || !window || m_hWnd || services->attached(window))
        return FALSE;
    m_hWnd = handle;
    services->attach(*window, *this);
    window->set_hook([this](win::Window&, win::Message const& message) { return Dispatch(message.id, message.wparam, message.lparam); });
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND const handle = m_hWnd;
    if (!handle)
        return nullptr;
    if (auto* services = sdk::FrameworkServices::running())
        services->detach(*core(handle));
    core(handle)->set_hook({});
    m_hWnd = nullptr;
    return handle;
}

BOOL CWnd::SubclassWindow(HWND handle)
{
    if (!handle || m_hWnd)
        return FALSE;
    m_hWnd = handle;
    PreSubclassWindow();
    m_hWnd = nullptr;
    return Attach(handle);
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* item = parent ? parent->GetDlgItem(int(id)) : nullptr;
    return item && SubclassWindow(item->m_hWnd);
}

BOOL CWnd::DestroyWindow()
{
    win::Window* window = CoreWindow();
    if (!window)
        return FALSE;
    window->system().destroy_window(*window);
    return TRUE;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM w, LPARAM l)
{
    MSG const outer = m_current;
    m_current = { m_hWnd, message, w, l };
    win::Window* window = CoreWindow();
    LRESULT const result = WindowProc(message, w, l);
    m_current = outer;
    // The destroy message is the window's last: the object lets go of it, and the window system
    // frees the window (and this hook) after the message returns.
    if (message == WM_DESTROY && m_hWnd && CoreWindow() == window) {
        if (auto* services = sdk::FrameworkServices::running())
            services->detach(*window);
        m_hWnd = nullptr;
        PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    LRESULT result = 0;
    if (OnWndMsg(message, w, l, &result))
        return result;
    return DefWindowProc(message, w, l);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM w, LPARAM l, LRESULT* result)
{
    if (message == WM_COMMAND) {
        if (OnCommand(w, l)) {
            *result = 0;
            return TRUE;
        }
        return FALSE;
    }
    for (AFX_MSGMAP const* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (AFX_MSGMAP_ENTRY const* entry = map->lpEntries; !std::holds_alternative<std::monostate>(entry->pfn); ++entry) {
            if (entry->nMessage == message) {
                *result = CallHandler(entry->pfn, w, l);
                return TRUE;
            }
        }
    }
    if (message == WM_DRAWITEM && ReflectDrawItem(l)) {
        *result = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM w, LPARAM)
{
    UINT const id = LOWORD(w);
    UINT const code = HIWORD(w);
    for (AFX_MSGMAP const* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (AFX_MSGMAP_ENTRY const* entry = map->lpEntries; !std::holds_alternative<std::monostate>(entry->pfn); ++entry) {
            if (entry->nMessage == WM_COMMAND && entry->nID == id && entry->nCode == code) {
                CallHandler(entry->pfn, w, 0);
                return TRUE;
            }
        }
    }
    return FALSE;
}

LRESULT CWnd::CallHandler(AfxHandler const& handler, WPARAM w, LPARAM l)
{
    using Command = void (CWnd::*)();
    using Mouse = void (CWnd::*)(UINT, CPoint);
    using Erase = BOOL (CWnd::*)(CDC*);
    using Focus = void (CWnd::*)(CWnd*);
    using Create = int (CWnd::*)(LPCREATESTRUCT);
    using Raw = LRESULT (CWnd::*)(WPARAM, LPARAM);
    if (auto const* f = std::get_if<Command>(&handler)) {
        (this->**f)();
        return 0;
    }
    if (auto const* f = std::get_if<Mouse>(&handler)) {
        (this->**f)(UINT(w), CPoint(l));
        return 0;
    }
    if (auto const* f = std::get_if<Erase>(&handler)) {
        CDC dc(reinterpret_cast<win::DeviceContext*>(w));
        return (this->**f)(&dc);
    }
    if (auto const* f = std::get_if<Focus>(&handler)) {
        (this->**f)(FromHandle(reinterpret_cast<HWND>(w)));
        return 0;
    }
    if (auto const* f = std::get_if<Create>(&handler)) {
        win::Window* window = CoreWindow();
        CREATESTRUCT create { window->text().c_str(), window->style(), rect_of(window->rect()), handle_of(window->parent()), UINT(window->id()) };
        return (this->**f)(&create);
    }
    return (this->**std::get_if<Raw>(&handler))(w, l);
}

BOOL CWnd::ReflectDrawItem(LPARAM l)
{
    auto const& item = *reinterpret_cast<win::DrawItem const*>(l);
    auto* services = sdk::FrameworkServices::running();
    CWnd* control = services ? services->attached(item.window) : nullptr;
    if (!control)
        return FALSE;
    CDC dc(item.dc);
    DRAWITEMSTRUCT description { item.control_type, UINT(item.control_id), UINT(item.item_id), item.action, item.state,
        handle_of(item.window), dc.GetSafeHdc(), RECT { item.rect.left, item.rect.top, item.rect.right, item.rect.bottom }, item.item_data };
    control->DrawItem(&description);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM w, LPARAM l)
{
    win::Window* window = CoreWindow();
    return window ? window->default_procedure({ message, w, l }) : 0;
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT)
{
}

CWnd* CWnd::GetDlgItem(int id) const
{
    win::Window* window = CoreWindow();
    return window ? FromHandle(handle_of(window->child_by_id(id))) : nullptr;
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
        return FromHandle(handle_of(dialog->owner()));
    return FromHandle(handle_of(window->parent()));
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
    DWORD const style = (window->style() & ~remove) | add;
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
    win::Window* previous = window->system().focus();
    window->system().set_focus(window);
    return FromHandle(handle_of(previous));
}

CWnd* CWnd::GetFocus()
{
    auto* services = sdk::WindowServices::running();
    return services ? FromHandle(handle_of(services->windows().focus())) : nullptr;
}

CWnd* CWnd::GetCapture()
{
    auto* services = sdk::WindowServices::running();
    return services ? FromHandle(handle_of(services->windows().capture())) : nullptr;
}

CWnd* CWnd::SetCapture()
{
    win::Window* window = CoreWindow();
    return window ? FromHandle(handle_of(window->system().set_capture(*window))) : nullptr;
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    win::Window* window = CoreWindow();
    if (rect)
        *rect = window ? rect_of(window->screen_rect()) : CRect();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    win::Window* window = CoreWindow();
    if (rect)
        *rect = window ? rect_of(window->client_rect()) : CRect();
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
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::CenterWindow(CWnd* alternate)
{
    auto* dialog = dynamic_cast<win::Dialog*>(CoreWindow());
    if (!dialog)
        return;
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
    win::Icon const previous = window->set_icon(big ? win::icon_big : win::icon_small, services->icon(icon));
    return reinterpret_cast<HICON>(const_cast<void*>(services->icon_handle(previous)));
}

CFont* CWnd::GetFont() const
{
    win::Window* window = CoreWindow();
    if (!window)
        return nullptr;
    if (!m_font)
        m_font = std::make_unique<CFont>();
    m_font->SetCoreFont(window->font());
    return m_font.get();
}

void CWnd::SetFont(CFont* font, BOOL)
{
    win::Window* window = CoreWindow();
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
    window->post(message, w, l);
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return ::MessageBox(m_hWnd, text, caption, type);
}
