// The window system's free functions over the host's window system.
#include "host/sdk/framework/AfxWin.h"

#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"
#include "host/sdk/framework/ColorConversion.h"
#include "host/win/Dialog.h"
#include "host/win/WindowPicture.h"
#include "host/win/WindowSystem.h"

namespace {

// Looked up anew on each call, since a host may start or end between calls; callers must handle
// null.
win::WindowSystem* windows()
{
    auto* services = sdk::WindowServices::running();
    return services ? &services->windows() : nullptr;
}

}

COLORREF GetSysColor(int index)
{
    // The index is cast unchecked, so pass one of the COLOR_ values. No host has to be running.
    return colorref_of(win::system_color(win::SystemColor(index)));
}

BOOL _TrackMouseEvent(TRACKMOUSEEVENT* request)
{
    win::WindowSystem* system = windows();
    auto* window = request ? reinterpret_cast<win::Window*>(request->hwndTrack) : nullptr;
    // A null request also makes window null, so the flags are read only from a real request.
    // Hover-only requests are refused because TME_LEAVE is required.
    if (!system || !window || !(request->dwFlags & TME_LEAVE))
        return FALSE;
    if (request->dwFlags & TME_CANCEL)
        return system->cancel_mouse_leave(*window);
    return system->track_mouse_leave(*window);
}

BOOL ReleaseCapture()
{
    win::WindowSystem* system = windows();
    if (!system)
        return FALSE;
    system->release_capture();
    return TRUE;
}

BOOL GetCursorPos(POINT* point)
{
    win::WindowSystem* system = windows();
    if (!system || !point)
        return FALSE;
    *point = { system->cursor().x, system->cursor().y };
    return TRUE;
}

CWnd* WindowFromPoint(POINT point)
{
    win::WindowSystem* system = windows();
    // A handle is the core window's address, and FromHandle turns it into the framework's object.
    return system ? CWnd::FromHandle(reinterpret_cast<HWND>(system->window_from_point({ point.x, point.y }))) : nullptr;
}

HGDIOBJ GetStockObject(int object)
{
    auto* framework = sdk::FrameworkServices::running();
    win::WindowSystem* system = windows();
    if (object != DEFAULT_GUI_FONT || !framework || !system)
        return nullptr;
    CFont& font = framework->stock_gui_font();
    // One font object serves all callers and is pointed at the system's current default on each
    // call.
    font.SetCoreFont(system->default_gui_font());
    return font.GetSafeHandle();
}

CWnd* AfxGetMainWnd()
{
    auto* services = sdk::WindowServices::running();
    return services ? CWnd::FromHandle(reinterpret_cast<HWND>(&services->main_frame())) : nullptr;
}

int AfxMessageBox(LPCTSTR text, UINT type)
{
    // The box belongs to the dialog on top, as the framework gives it the main window's last
    // active pop-up, so that closing it leaves that dialog modal.
    win::WindowSystem* system = windows();
    win::Window* owner = system ? win::topmost_dialog(*system) : nullptr;
    // With no dialog open the main window owns the box. Without a host owner stays null, and
    // MessageBox then returns 0.
    if (!owner)
        if (CWnd* main = AfxGetMainWnd())
            owner = main->CoreWindow();
    // The null caption makes MessageBox use the main frame's title.
    return ::MessageBox(reinterpret_cast<HWND>(owner), text, nullptr, type);
}

HCURSOR LoadCursor(HINSTANCE, LPCTSTR)
{
    // The result is the arrow's identifier in the form of a handle, whatever was asked for; there
    // is no object behind it to free.
    return reinterpret_cast<HCURSOR>(reinterpret_cast<std::uintptr_t>(IDC_ARROW));
}

LPCTSTR AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON)
{
    // All callers share one class name, and the arguments do not affect it. The literal lasts for
    // the whole run, so the pointer may be kept.
    return "AfxWnd";
}
