// Frame windows and control bars: the host's main frame holds bars docked on its sides.
#pragma once

#include "host/sdk/framework/CWnd.h"

// Alignment flags of bars and the ids of the frame's dock bars on each side.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
inline constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
inline constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
inline constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;

// The alignment flag a dock bar id or an alignment flag names; 0 for neither.
DWORD AfxDockSide(UINT dockBarIdOrAlignment);

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
};

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)

public:
    // The sides bars may dock on.
    void EnableDocking(DWORD alignment);
    // Docks on the side the dock bar id (or alignment flag) names, sized by the rectangle; FALSE
    // when the side is not allowed for the frame or the bar.
    BOOL DockControlBar(CControlBar* bar, UINT dockBarId = 0, LPCRECT rect = nullptr);
    // Shows or hides the bar and lays the frame out again; the delay changes nothing here.
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
};
