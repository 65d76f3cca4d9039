// The kit's dockable control bar on the host's main frame: created with its buttons, docked where
// allowed, its placement remembered under its class name, shown and hidden, destroyed with the object.
#include "host/sdk/framework/AfxWin.h"
#include "host/sdk/framework/CButton.h"
#include "host/sdk/kit/CAcUiDockControlBar.h"
#include "tests/sdk_framework/FrameworkSession.h"

#include <gtest/gtest.h>

namespace {

// Takes a bar through its life on the main frame: creation with a child button, docking, a click,
// hiding and destruction, then a second bar of the same class that finds the placement the first
// one left. make_panel creates the bar and sets its allowed sides, and both must happen before it
// is docked or restored. The results are read from the frame's drawing area, which gives up the
// bar's width while the bar is shown and gets it back when the bar is hidden.
class CTestPanel : public CAcUiDockControlBar {
    DECLARE_DYNAMIC(CTestPanel)

public:
    CTestPanel()
        : CAcUiDockControlBar(2)
    {
    }
    CButton m_show;
    int clicks { 0 };

protected:
    int OnCreate(LPCREATESTRUCT create)
    {
        // The base handler goes first, and its -1 is passed on, because that value makes window
        // creation fail; the button is then not made.
        if (CAcUiDockControlBar::OnCreate(create) == -1)
            return -1;
        m_show.Create("显示全部层", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 15, 87, 37), this, 301);
        return 0;
    }
    void OnShowAll() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CTestPanel, CAcUiDockControlBar)

BEGIN_MESSAGE_MAP(CTestPanel, CAcUiDockControlBar)
    ON_WM_CREATE()
    ON_BN_CLICKED(301, OnShowAll)
END_MESSAGE_MAP()

std::unique_ptr<CTestPanel> make_panel()
{
    auto panel = std::make_unique<CTestPanel>();
    EXPECT_TRUE(panel->Create(AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW)), "层处理器",
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 80, 212), acedGetAcadFrame(), 0));
    // Top and bottom are left out, which is why the test's attempt to dock on the top returns
    // FALSE.
    panel->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    return panel;
}

}

TEST(DockControlBar, DocksRemembersItsPlacementAndGoesWithItsObject)
{
    FrameworkSession session("");
    CMDIFrameWnd* frame = acedGetAcadFrame();
    ASSERT_NE(frame, nullptr);
    {
        auto panel = make_panel();
        ASSERT_NE(panel->m_show.m_hWnd, nullptr) << "the bar's creation handler made its button";
        EXPECT_FALSE(panel->DockControlBar(CBRS_ALIGN_TOP, CRect(0, 0, 80, 212))) << "docking on the top is not allowed";
        EXPECT_TRUE(panel->DockControlBar(CBRS_ALIGN_RIGHT, CRect(0, 0, 80, 212)));
        EXPECT_EQ(session.main_frame().drawing_area().right, session.main_frame().client_rect().right - panel->CoreWindow()->rect().width());
        // The bar stands on the right here, so the move to the left shows that the argument
        // decides while no placement is stored.
        EXPECT_TRUE(panel->RestoreControlBar(AFX_IDW_DOCKBAR_LEFT));
        EXPECT_EQ(session.main_frame().drawing_area().left, panel->CoreWindow()->rect().right) << "nothing saved yet: the given side";
        panel->m_show.SendMessage(BM_CLICK);
        EXPECT_EQ(panel->clicks, 1);
        frame->ShowControlBar(panel.get(), FALSE, FALSE);
        EXPECT_FALSE(panel->IsWindowVisible());
        EXPECT_EQ(session.main_frame().drawing_area(), session.main_frame().client_rect());
    }
    EXPECT_TRUE(session.main_frame().children().empty()) << "deleting the object destroys the bar";

    auto again = make_panel();
    // The right side is only the fallback: the stored left side wins, as the drawing area shows
    // once the bar is visible again.
    EXPECT_TRUE(again->RestoreControlBar(AFX_IDW_DOCKBAR_RIGHT));
    EXPECT_FALSE(again->IsWindowVisible()) << "remembered as hidden, under the class name";
    frame->ShowControlBar(again.get(), TRUE, FALSE);
    EXPECT_EQ(session.main_frame().drawing_area().left, again->CoreWindow()->rect().right) << "remembered on the left";
}
