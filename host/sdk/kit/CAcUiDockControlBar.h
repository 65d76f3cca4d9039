// The kit's dockable control bar: a child of the host's main frame that docks on its sides and
// whose placement is remembered under its run-time class name. Deleting the object saves the
// placement and destroys the window.
#pragma once

#include "host/sdk/framework/CFrameWnd.h"

class CAdUiDockControlBar : public CControlBar {
    DECLARE_DYNAMIC(CAdUiDockControlBar)

public:
    // The style chooses the kit's look of the bar's frame; this host draws every bar alike.
    explicit CAdUiDockControlBar(int style = 0);
    ~CAdUiDockControlBar() override;

    // Makes the bar's window as a child of the parent (the main frame) and attaches it; the class
    // name is not looked at. FALSE without a parent window.
    virtual BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style, RECT const& rect, CWnd* parent, UINT id, void* context = nullptr);
    // The sides the bar may dock on (alignment flags).
    void EnableDocking(DWORD alignment);
    // Docks on the main frame's side that the alignment flag or dock bar id names.
    BOOL DockControlBar(UINT dockBarId, LPCRECT rect = nullptr);
    // Applies the remembered placement; without one the bar docks on the given side.
    BOOL RestoreControlBar(UINT dockBarId = AFX_IDW_DOCKBAR_LEFT, LPCRECT rect = nullptr);

protected:
    // The kit's part of the creation; -1 refuses it.
    int OnCreate(LPCREATESTRUCT create);
};

class CAcUiDockControlBar : public CAdUiDockControlBar {
    DECLARE_DYNAMIC(CAcUiDockControlBar)

public:
    explicit CAcUiDockControlBar(int style = 0)
        : CAdUiDockControlBar(style)
    {
    }
};

// The host's main frame: parent of dialogs and of control bars. Null when no host runs.
CMDIFrameWnd* acedGetAcadFrame();
