// The framework's window object: a C++ object attached to a window of the host, which receives the
// window's messages through its class's message map before the window's own processing.
#pragma once

#include "host/sdk/WinMessageBox.h"
#include "host/sdk/framework/CGdiObjects.h"
#include "host/sdk/framework/CRuntimeClass.h"
#include "host/sdk/framework/CString.h"
#include "host/sdk/framework/MessageMap.h"

#include <memory>

namespace win {
class Window;
}

class CWnd;

struct CREATESTRUCT {
    LPCTSTR lpszName { nullptr };
    DWORD style { 0 };
    RECT rect;
    HWND hwndParent { nullptr };
    UINT id { 0 };
};

// A queued message as the framework's pre-translation sees it.
struct MSG {
    HWND hwnd { nullptr };
    UINT message { 0 };
    WPARAM wParam { 0 };
    LPARAM lParam { 0 };
};

// What an owner-drawn control's draw-item message describes; hDC is the framework's CDC.
struct DRAWITEMSTRUCT {
    UINT CtlType { 0 };
    UINT CtlID { 0 };
    UINT itemID { 0 };
    UINT itemAction { 0 };
    UINT itemState { 0 };
    HWND hwndItem { nullptr };
    HDC hDC { nullptr };
    RECT rcItem;
    std::uintptr_t itemData { 0 };
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

class CWnd {
public:
    CWnd() = default;
    // Detaches from a window that is still there; the window itself stays.
    virtual ~CWnd();
    CWnd(CWnd const&) = delete;
    CWnd& operator=(CWnd const&) = delete;

    HWND m_hWnd { nullptr };
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object attached to the window, else a wrapper the framework keeps; null for null or
    // when no host runs.
    static CWnd* FromHandle(HWND);
    // Attaching routes the window's messages through this object; false when the window is null,
    // already attached to another object, or no host runs.
    BOOL Attach(HWND);
    HWND Detach();
    // Attach after PreSubclassWindow, as a control in a dialog is attached to its object.
    BOOL SubclassWindow(HWND);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    virtual BOOL DestroyWindow();

    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;

    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    // Returns whether the window was shown before.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Screen coordinates for a top-level window, the parent's client coordinates for a child.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(POINT* point) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // Centres on the alternate window, else the owner, else the screen.
    void CenterWindow(CWnd* alternate = nullptr);
    // Marks the window for painting; pictures taken later show the new state.
    void Invalidate(BOOL erase = TRUE);

    HICON GetIcon(BOOL big) const;
    HICON SetIcon(HICON icon, BOOL big);
    // The window's font; the object lives as long as this one.
    CFont* GetFont() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);

    LRESULT SendMessage(UINT message, WPARAM w = 0, LPARAM l = 0);
    BOOL PostMessage(UINT message, WPARAM w = 0, LPARAM l = 0);
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // A queued message before it is dispatched; true when it was handled here.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Paints an owner-drawn control: the parent's draw-item message comes back to the control.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

    static CRuntimeClass const classCWnd;
    virtual CRuntimeClass const* GetRuntimeClass() const { return &classCWnd; }
    BOOL IsKindOf(CRuntimeClass const* kind) const { return GetRuntimeClass()->IsDerivedFrom(kind); }

    // For the framework: the core window the handle stands for.
    win::Window* CoreWindow() const { return reinterpret_cast<win::Window*>(m_hWnd); }

protected:
    static AFX_MSGMAP const* GetThisMessageMap();
    virtual AFX_MSGMAP const* GetMessageMap() const;

    virtual void PreSubclassWindow() { }
    virtual LRESULT WindowProc(UINT message, WPARAM w, LPARAM l);
    // Looks the message up in the map chain; true when a handler took it.
    virtual BOOL OnWndMsg(UINT message, WPARAM w, LPARAM l, LRESULT* result);
    virtual BOOL OnCommand(WPARAM w, LPARAM l);
    // The window's own processing of a message, or of the one being handled.
    LRESULT DefWindowProc(UINT message, WPARAM w, LPARAM l);
    LRESULT Default();
    // After the window is destroyed and this object detached.
    virtual void PostNcDestroy() { }

    // Handlers the maps name; each passes the message on to the window's own processing.
    int OnCreate(LPCREATESTRUCT);
    BOOL OnEraseBkgnd(CDC*);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnKillFocus(CWnd* newFocus);
    void OnSetFocus(CWnd* oldFocus);

private:
    LRESULT Dispatch(UINT message, WPARAM w, LPARAM l);
    BOOL ReflectDrawItem(LPARAM l);
    LRESULT CallHandler(AfxHandler const&, WPARAM w, LPARAM l);

    MSG m_current;
    mutable std::unique_ptr<CFont> m_font;
};
