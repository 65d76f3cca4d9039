// Frame windows and control bars over the kit's main frame and control bars.
#include "host/sdk/framework/CFrameWnd.h"

#include "host/kit/MainFrame.h"
#include "host/sdk/framework/WindowHandles.h"

// Lets framework frames and bars dock and show control bars by casting their core windows to the
// kit's main frame and control bar and passing the work on. When either window is missing or of
// another kind, DockControlBar returns FALSE and ShowControlBar does nothing.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

namespace {

kit::MainFrame* frame(CWnd const& wnd) { return dynamic_cast<kit::MainFrame*>(wnd.CoreWindow()); }
kit::ControlBar* bar(CWnd const* wnd) { return wnd ? dynamic_cast<kit::ControlBar*>(wnd->CoreWindow()) : nullptr; }

}

DWORD AfxDockSide(UINT dockBarIdOrAlignment)
{
    // Ids and flags share no value, so one switch takes both. 0xE81C gives 0x1000, and a
    // combination of flags such as 0x3000 gives 0.
    switch (dockBarIdOrAlignment) {
    case AFX_IDW_DOCKBAR_TOP:
        return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_LEFT:
        return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT:
        return CBRS_ALIGN_RIGHT;
    case AFX_IDW_DOCKBAR_BOTTOM:
        return CBRS_ALIGN_BOTTOM;
    case CBRS_ALIGN_LEFT:
    case CBRS_ALIGN_TOP:
    case CBRS_ALIGN_RIGHT:
    case CBRS_ALIGN_BOTTOM:
        return dockBarIdOrAlignment;
    default:
        return 0;
    }
}

void CFrameWnd::EnableDocking(DWORD alignment)
{
    if (kit::MainFrame* f = frame(*this))
        f->enable_docking(alignment);
}

BOOL CFrameWnd::DockControlBar(CControlBar* controlBar, UINT dockBarId, LPCRECT rect)
{
    kit::MainFrame* f = frame(*this);
    kit::ControlBar* b = bar(controlBar);
    // Id 0, the default argument, means the left side; an unknown id yields side 0 and is refused
    // below.
    DWORD const side = dockBarId ? AfxDockSide(dockBarId) : CBRS_ALIGN_LEFT;
    if (!f || !b || !side)
        return FALSE;
    // Without a rectangle the bar's current one supplies the size.
    win::IntRect const size = rect ? sdk::core_rect(*rect) : b->rect();
    return !f->dock(*b, side, size).is_error();
}

void CFrameWnd::ShowControlBar(CControlBar* controlBar, BOOL show, BOOL)
{
    kit::MainFrame* f = frame(*this);
    kit::ControlBar* b = bar(controlBar);
    if (f && b)
        (void)f->show_control_bar(*b, show != FALSE);
}
