// The framework's window object: attachment to a window and the routing of its messages
// through the message-map chain.
#include "host/sdk/framework/CWnd.h"

#include "host/sdk/framework/CDC.h"
#include "host/sdk/framework/CGdiObjects.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/sdk/framework/WindowHandles.h"
#include "host/win/DrawItem.h"
#include "host/win/WindowSystem.h"

// Ties a framework object to a host window and feeds it the window's messages. Attach registers
// the object and sets a hook that calls Dispatch; from there a message goes through WindowProc and
// OnWndMsg to a map entry, whose handler CallHandler calls with unpacked parameters, or on to the
// window's own processing. m_hWnd marks the attachment, and m_current holds the message being
// handled, which Default passes on. The attachment ends through Detach or with the destroy
// message.
CRuntimeClass const CWnd::classCWnd { "CWnd", nullptr };

CWnd::~CWnd()
{
    // The window's hook holds a plain pointer to this object, so it must be gone before the object
    // is.
    Detach();
}

AFX_MSGMAP const* CWnd::GetThisMessageMap()
{
    // The walks through a map stop at an entry with an empty handler, so even a map without
    // handlers needs one. The null base function ends the chain here.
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
    return services ? services->wrapper(sdk::core_window(handle)) : nullptr;
}

BOOL CWnd::Attach(HWND handle)
{
    auto* services = sdk::FrameworkServices::running();
    win::Window* window = sdk::core_window(handle);
    // Keeps the pairing one to one: a second object would replace the hook and cut the first off
    // from its messages.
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
        services->detach(*sdk::core_window(handle));
    sdk::core_window(handle)->set_hook({});
    m_hWnd = nullptr;
    return handle;
}

BOOL CWnd::SubclassWindow(HWND handle)
{
    if (!handle || m_hWnd)
        return FALSE;
    // PreSubclassWindow may already use the window through this object, so the handle is set for
    // that call. It is cleared again because Attach refuses an object that has one.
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
    // A handler can cause further messages to this window before it returns. Without the restore
    // below, a later Default in the outer handler would pass on the inner message.
    MSG const outer = m_current;
    m_current = { m_hWnd, message, w, l };
    // Taken before the handlers run, so the check below can tell whether they detached the object
    // or moved it to another window.
    win::Window* window = CoreWindow();
    LRESULT const result = WindowProc(message, w, l);
    m_current = outer;
    // The destroy message is the window's last: the object lets go of it, and the window system
    // frees the window (and this hook) after the message returns.
    if (message == WM_DESTROY && m_hWnd && CoreWindow() == window) {
        if (auto* services = sdk::FrameworkServices::running())
            services->detach(*window);
        m_hWnd = nullptr;
        // Comes last, with m_hWnd already null: nothing after it touches the object, and a
        // destructor run from here finds nothing to detach.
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
    // Commands also need their ID and notification code matched. The walk below compares the
    // message alone and would take the first command entry for any control.
    if (message == WM_COMMAND) {
        if (OnCommand(w, l)) {
            *result = 0;
            return TRUE;
        }
        return FALSE;
    }
    // The walk starts at the most derived class's map, so its entry wins over one for the same
    // message in a base class.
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
    // The low word is the control's ID and the high word the notification code: 0x00010064 is code
    // 1 from ID 100.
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

// Picks the call by the member-pointer type stored in the entry, which decides how w and l are
// unpacked. get_if returns a pointer to that member pointer, hence the double dereference in the
// calls.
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
        // Filled from the window's present state and local to this call, so a handler must not
        // keep the pointer.
        CREATESTRUCT create { window->text().c_str(), window->style(), sdk::framework_rect(window->rect()), sdk::window_handle(window->parent()), UINT(window->id()) };
        return (this->**f)(&create);
    }
    // Takes what the cases above left over, so a signature added to AfxHandler needs its own case
    // before this line.
    return (this->**std::get_if<Raw>(&handler))(w, l);
}

BOOL CWnd::ReflectDrawItem(LPARAM l)
{
    auto const& item = *reinterpret_cast<win::DrawItem const*>(l);
    auto* services = sdk::FrameworkServices::running();
    // Without an object attached to the control, the message counts as unhandled and goes on to
    // this window's own processing.
    CWnd* control = services ? services->attached(item.window) : nullptr;
    if (!control)
        return FALSE;
    CDC dc(item.dc);
    DRAWITEMSTRUCT description { item.control_type, UINT(item.control_id), UINT(item.item_id), item.action, item.state,
        sdk::window_handle(item.window), dc.GetSafeHdc(), sdk::framework_rect(item.rect), item.item_data };
    control->DrawItem(&description);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM w, LPARAM l)
{
    win::Window* window = CoreWindow();
    return window ? window->default_procedure({ message, w, l }) : 0;
}

// Passes on the message as it arrived, not the arguments a handler was given. A handler that calls
// its base version with a changed point therefore still gives the window the original one.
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

// An attached control without an override paints nothing, yet ReflectDrawItem still reports the
// message as handled.
void CWnd::DrawItem(LPDRAWITEMSTRUCT)
{
}
