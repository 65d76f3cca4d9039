// The window system's free functions as the framework's callers use them: system colours, mouse
// capture and leave tracking, the pointer, the main window and message boxes.
#pragma once

#include "host/sdk/framework/CWnd.h"

struct TRACKMOUSEEVENT {
    DWORD cbSize { sizeof(TRACKMOUSEEVENT) };
    DWORD dwFlags { 0 };
    HWND hwndTrack { nullptr };
    DWORD dwHoverTime { 0 };
};

// The colour of the classic scheme; black for an index it does not define.
COLORREF GetSysColor(int index);
// Leave tracking only: TME_LEAVE asks for one mouse-leave message when the pointer leaves the
// window (false when it is not over it), TME_CANCEL | TME_LEAVE withdraws the request.
BOOL _TrackMouseEvent(TRACKMOUSEEVENT* request);
BOOL ReleaseCapture();
BOOL GetCursorPos(POINT* point);
CWnd* WindowFromPoint(POINT point);

using HGDIOBJ = void*;
inline constexpr int DEFAULT_GUI_FONT = 17;
// The window system's stock objects; only the default GUI font (an HFONT, which CFont::FromHandle
// takes), null for others or when no host runs.
HGDIOBJ GetStockObject(int object);
// The host's main frame.
CWnd* AfxGetMainWnd();
// A message box with the host application's title as caption, owned by the dialog on top (the
// main frame when none is shown).
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK);

using HCURSOR = struct HCURSOR__*;
// The standard arrow, as the window system names its cursors by number.
inline LPCTSTR const IDC_ARROW = reinterpret_cast<LPCTSTR>(std::uintptr_t(32512));
// The host shows the standard arrow over every window, so any cursor asked for is the arrow.
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name);
// Window classes are the host's own: a registration names a class for Create and is otherwise
// looked at by nobody.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr, HICON icon = nullptr);
