// The dockable layer panel "层处理器": eight shaded buttons, each of which types one layer
// command on the host's command line for the current drawing.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "host/sdk/kit/CAcUiDockControlBar.h"

class CDlgLayerManager : public CAcUiDockControlBar {
    DECLARE_DYNAMIC(CDlgLayerManager)

public:
    CDlgLayerManager();

    // Makes the panel's window, a child of parent; non-zero when it was made.
    BOOL CreateBarWindow(CWnd* parent, LPCTSTR title);

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnAllLayer();
    void OnSelOneLayer();
    void OnOnOneLayer();
    void OnOffOneLayer();
    void OnDeleteLayer();
    void OnMemoryLayer();
    void OnUniteLayer();
    void OnDecomposeLayer();

    DECLARE_MESSAGE_MAP()

private:
    // Nothing without an open drawing; else the text goes to the command line with the current
    // document locked for writing.
    void SendLayerCommand(char const* text);

    CShadedPushButton m_allLayerButton;
    CShadedPushButton m_selOneLayerButton;
    CShadedPushButton m_onOneLayerButton;
    CShadedPushButton m_offOneLayerButton;
    CShadedPushButton m_deleteLayerButton;
    CShadedPushButton m_memoryLayerButton;
    CShadedPushButton m_uniteLayerButton;
    CShadedPushButton m_decomposeLayerButton;
};
