// Dockable control bars over the kit's control bars and main frame.
#include "host/sdk/kit/CAcUiDockControlBar.h"

#include "host/kit/MainFrame.h"
#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/WindowCreation.h"
#include "host/sdk/framework/WindowHandles.h"

// Control bar objects drive a core bar whose parent is the host's main frame. Create makes and
// attaches the window; docking and restoring then look up the bar and its frame on each call and
// give FALSE if either is absent. Destruction goes through the frame first, while the object is
// still attached to its window.
IMPLEMENT_DYNAMIC(CAdUiDockControlBar, CControlBar)
IMPLEMENT_DYNAMIC(CAcUiDockControlBar, CAdUiDockControlBar)

namespace {

kit::ControlBar* core_bar(CWnd const& wnd) { return dynamic_cast<kit::ControlBar*>(wnd.CoreWindow()); }
kit::MainFrame* core_frame(kit::ControlBar const& bar) { return dynamic_cast<kit::MainFrame*>(bar.parent()); }

}

CMDIFrameWnd* acedGetAcadFrame()
{
    auto* services = sdk::WindowServices::running();
    // The handle is the frame's own address, and the cast gives null if the object found for it is
    // not a CMDIFrameWnd.
    return services ? dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandle(reinterpret_cast<HWND>(&services->main_frame()))) : nullptr;
}

CAdUiDockControlBar::CAdUiDockControlBar(int)
{
}

CAdUiDockControlBar::~CAdUiDockControlBar()
{
    kit::ControlBar* bar = core_bar(*this);
    kit::MainFrame* frame = bar ? core_frame(*bar) : nullptr;
    if (!frame)
        return;
    // A placement that cannot be saved is lost; the window goes all the same.
    if (frame->destroy_control_bar(*bar).is_error() && m_hWnd)
        DestroyWindow();
}

BOOL CAdUiDockControlBar::Create(LPCTSTR, LPCTSTR title, DWORD style, RECT const& rect, CWnd* parent, UINT id, void*)
{
    // CreateChild attaches the object before sending it WM_CREATE, so a handler for that message
    // can already use the window.
    return CreateChild<kit::ControlBar>(*this, parent, rect, std::string(title ? title : ""), style, int(id));
}

int CAdUiDockControlBar::OnCreate(LPCREATESTRUCT)
{
    return 0;
}

void CAdUiDockControlBar::EnableDocking(DWORD alignment)
{
    if (kit::ControlBar* bar = core_bar(*this))
        bar->enable_docking(alignment);
}

BOOL CAdUiDockControlBar::DockControlBar(UINT dockBarId, LPCRECT rect)
{
    kit::ControlBar* bar = core_bar(*this);
    kit::MainFrame* frame = bar ? core_frame(*bar) : nullptr;
    DWORD const side = AfxDockSide(dockBarId);
    // A side of 0 means that the id names no dock side.
    if (!frame || !side)
        return FALSE;
    // Without a rectangle the bar docks with the one it has now.
    win::IntRect const size = rect ? sdk::core_rect(*rect) : bar->rect();
    return !frame->dock(*bar, side, size).is_error();
}

BOOL CAdUiDockControlBar::RestoreControlBar(UINT dockBarId, LPCRECT)
{
    kit::ControlBar* bar = core_bar(*this);
    kit::MainFrame* frame = bar ? core_frame(*bar) : nullptr;
    DWORD const side = AfxDockSide(dockBarId);
    if (!frame || !side)
        return FALSE;
    // GetRuntimeClass is virtual, so the key is the name of the most derived class that declares
    // its run-time class. Subclasses without their own declaration share one remembered placement.
    return !frame->restore_placement(*bar, GetRuntimeClass()->m_lpszClassName, side).is_error();
}
