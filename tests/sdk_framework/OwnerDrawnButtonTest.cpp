// An owner-drawn push button as the add-on's shaded button is built: subclassed through data
// exchange, tracking the mouse with capture and leave notifications, painting a palette bitmap
// through a memory context; the dialog's picture shows it where the template puts it.
#include "host/sdk/framework/AfxWin.h"
#include "host/sdk/framework/CButton.h"
#include "host/sdk/framework/CDC.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"
#include "host/win/Button.h"
#include "host/win/Png.h"
#include "host/win/WindowPicture.h"
#include "tests/sdk_framework/FrameworkSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Shows a push button that paints itself and follows the mouse, clicks it by script and checks
// both the order of events and the painted pixels. Data exchange subclasses the button, which
// switches it to owner-drawn; from then on DrawItem supplies its picture. The mouse handlers and
// the dialog's click handler write to one shared trace, so their relative order can be compared.
// The picture is saved when the dialog is shown, before the click, so it must show the raised
// state.
constexpr int kTemplateId = 301;
constexpr int kShaded = 280;
constexpr COLORREF kFace = RGB(200, 30, 40);

win::DialogTemplate paint_template()
{
    win::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = "按钮";
    t.rect = { 0, 0, 160, 90 };
    t.style = win::style::caption | win::dialog_style::modal_frame;
    // The shaded button has to stay the first item, because the test takes items[0] to work out
    // where the button should appear.
    t.items = {
        { kShaded, win::ControlKind::Button, "绘制", { 20, 20, 60, 20 }, win::button_style::push | win::style::tab_stop, 0 },
        { IDOK, win::ControlKind::Button, "确定", { 90, 70, 50, 14 }, win::button_style::default_push | win::style::tab_stop, 0 },
    };
    return t;
}

class CTestShadedButton : public CButton {
public:
    std::vector<std::string> trace;
    int m_mouseOver { 0 };
    int m_buttonDown { 0 };
    DWORD m_styleSeen { 0 };

protected:
    void PreSubclassWindow() override
    {
        // Read before the change below, which overwrites the push type. Adding the bits is enough
        // to change the type because BS_PUSHBUTTON is 0.
        m_styleSeen = GetButtonStyle();
        ModifyStyle(0, BS_OWNERDRAW);
    }

    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        CDC* target = CDC::FromHandle(item->hDC);
        CRect const r(item->rcItem);
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(target));
        CBitmap picture;
        ASSERT_TRUE(picture.CreateCompatibleBitmap(target, r.Width(), r.Height()));
        CBitmap* previous = memory.SelectObject(&picture);
        // The colour table must follow the header directly, since the whole structure is passed as
        // a BITMAPINFO.
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } info {};
        info.header.biWidth = r.Width();
        info.header.biHeight = r.Height();
        info.header.biBitCount = 8;
        // RGBQUAD stores blue first, so RGB(200, 30, 40) is written as 40, 30, 200.
        info.colors[1] = { GetBValue(kFace), GetGValue(kFace), GetRValue(kFace), 0 };
        // Rows of a bitmap are rounded up to whole 4-byte units: at 8 bits a width of 90 gives
        // (720 + 31) / 32 = 23 units, or 92 bytes.
        int const stride = ((r.Width() * 8 + 31) / 32) * 4;
        // Every pixel is index 1, so the whole button gets the face colour before edge and text go
        // on top.
        std::vector<BYTE> bits(std::size_t(stride * r.Height()), 1);
        memory.SetStretchBltMode(COLORONCOLOR);
        EXPECT_EQ(memory.StretchDIBits(0, 0, r.Width(), r.Height(), 0, 0, r.Width(), r.Height(), bits.data(),
                      reinterpret_cast<BITMAPINFO const*>(&info), DIB_RGB_COLORS, SRCCOPY),
            r.Height());
        CRect edge = r;
        memory.DrawEdge(&edge, (item->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        memory.SetBkMode(TRANSPARENT);
        CRect text = r;
        memory.DrawText("绘制", &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        // Copies the finished picture in one step, so the half-drawn stages never appear on the
        // button.
        target->BitBlt(0, 0, r.Width(), r.Height(), &memory, 0, 0, SRCCOPY);
        // The picture is destroyed before the memory context, in reverse order of declaration, and
        // a bitmap must not be deleted while it is selected.
        memory.SelectObject(previous);
    }

    // TRUE reports the background as done; DrawItem covers the full rectangle anyway.
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }

    void OnMouseMove(UINT flags, CPoint point)
    {
        if (!m_mouseOver) {
            TRACKMOUSEEVENT request { sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT };
            // A leave request is good for one notification, so it is made once per entry. The flag
            // is set only on success, and a failed request is tried again at the next move.
            if (_TrackMouseEvent(&request)) {
                m_mouseOver = 1;
                trace.push_back("over");
            }
        }
        CButton::OnMouseMove(flags, point);
    }

    void OnMouseLeave()
    {
        m_mouseOver = 0;
        trace.push_back("leave");
    }

    void OnLButtonDown(UINT flags, CPoint point)
    {
        if (m_mouseOver) {
            // Withdraws the pending leave request, which is why the expected trace has no "leave"
            // between "over" and "held".
            TRACKMOUSEEVENT request { sizeof(TRACKMOUSEEVENT), TME_CANCEL | TME_LEAVE, m_hWnd, 0 };
            if (_TrackMouseEvent(&request))
                m_mouseOver = 0;
        }
        // The base handler takes the capture and sets the pushed state, so both can only be
        // checked after it.
        CButton::OnLButtonDown(flags, point);
        m_buttonDown = 1;
        trace.push_back(GetCapture() == this && (GetState() & BST_PUSHED) ? "held" : "pressed without capture");
    }

    void OnLButtonUp(UINT flags, CPoint point)
    {
        m_buttonDown = 0;
        // The base handler notifies the dialog before it returns, so "clicked" lands in the trace
        // ahead of "released".
        CButton::OnLButtonUp(flags, point);
        trace.push_back(GetCapture() ? "still captured" : "released");
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestShadedButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CDlgPaint : public CAcUiDialog {
public:
    CDlgPaint()
        : CAcUiDialog(kTemplateId)
    {
    }
    CTestShadedButton m_shaded;
    int clicks { 0 };

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kShaded, m_shaded); }
    void OnShaded()
    {
        ++clicks;
        m_shaded.trace.push_back("clicked");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgPaint, CAcUiDialog)
    ON_BN_CLICKED(kShaded, OnShaded)
END_MESSAGE_MAP()

}

TEST(OwnerDrawnButton, AClickIsTrackedCapturedAndNotifiedOnceAndThePictureShowsTheFaceInPlace)
{
    TemporaryFolder pictures;
    win::DialogPictureWriter writer(pictures.path().string());
    win::IntRect expected;
    FrameworkSession session("@click 280\n@click 1\n", [&](win::Dialog& dialog) {
        // Where the template puts the button: its dialog-unit rectangle in the dialog's base units,
        // inside the frame.
        expected = dialog.base_units().to_pixels(paint_template().items[0].rect).translated(dialog.frame().top_left());
        ASSERT_FALSE(writer.write(dialog, "dialog-301").is_error());
    });
    session.add_template(paint_template());
    CDlgPaint dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.clicks, 1);
    EXPECT_EQ(dialog.m_shaded.trace, (std::vector<std::string> { "over", "held", "clicked", "released" }));
    EXPECT_EQ(dialog.m_shaded.m_styleSeen, BS_PUSHBUTTON) << "the style before the button becomes owner-drawn";

    auto shown = win::read_png((pictures.path() / "001-dialog-301.png").string());
    ASSERT_FALSE(shown.is_error()) << shown.error().message();
    win::Canvas const& picture = shown.value();
    win::Color const face { GetRValue(kFace), GetGValue(kFace), GetBValue(kFace) };
    // Four pixels in from the corner clears the edge lines and stays away from the centred text.
    win::IntPoint const inside { expected.left + 4, expected.top + 4 };
    EXPECT_EQ(picture.pixel(inside.x, inside.y), face);
    EXPECT_EQ(picture.pixel(expected.right - 4, expected.bottom - 4), face);
    EXPECT_NE(picture.pixel(expected.left - 2, expected.top + 4), face) << "nothing of the face left of the button";
    EXPECT_NE(picture.pixel(expected.left + 4, expected.bottom + 2), face) << "nothing of the face below the button";
    EXPECT_EQ(picture.pixel(expected.left, expected.top), win::system_color(win::SystemColor::ButtonLight)) << "raised edge, light outside";
}
