// The LAYERMANAGE command's body: the panel is made once, docked and shown; later runs show it again.
#include "module/layers/LayerManage.h"

#include "module/layers/DlgLayerManager.h"

std::unique_ptr<CAcUiDockControlBar> g_pLayerManager;

namespace {

constexpr char const* kPanelTitle = "层处理器";
CRect const kDockedRect { 0, 0, 80, 212 };

}

void RunLayerManage()
{
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (!g_pLayerManager) {
        auto panel = std::make_unique<CDlgLayerManager>();
        panel->CreateBarWindow(frame, kPanelTitle);
        panel->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
        panel->DockControlBar(CBRS_ALIGN_RIGHT, &kDockedRect);
        panel->RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, nullptr);
        g_pLayerManager = std::move(panel);
    }
    if (frame)
        frame->ShowControlBar(g_pLayerManager.get(), TRUE, FALSE);
}
