// A module's dialog template and bitmaps registered as data at process attach: dialogs are made
// from them, picture statics and LoadBitmap show the bitmaps with their palette colours.
#include "host/sdk/AcRxResources.h"
#include "host/sdk/framework/AfxBitmapResource.h"
#include "host/sdk/framework/DialogResource.h"
#include "host/sdk/framework/CStatic.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"
#include "host/win/Canvas.h"
#include "host/win/WindowPicture.h"
#include "tests/sdk_framework/FrameworkSession.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Registers a dialog template and two bitmaps as plain data, runs a dialog made from them and
// samples two pixels of its picture. The template's static starts with bitmap 205, and
// OnInitDialog replaces it with 207, which has the same pixel rows under a swapped palette, so the
// colours alone tell which bitmap is showing. Registration has to come before DoModal, because the
// dialog looks its resources up by number.
constexpr int kPicture = 213;
constexpr RGBQUAD kSilver { 192, 192, 192, 0 };
constexpr RGBQUAD kMagenta { 255, 0, 255, 0 };

// The number 208 has to agree with the registration call and with the id CDlgPicture passes to its
// base. The last field of the picture item, 205, names its bitmap.
DLGTEMPLATEDATA const kDialog {
    208,
    "绘制图框",
    { 0, 0, 120, 70 },
    "宋体",
    9,
    DS_MODALFRAME | WS_CAPTION,
    {
        { kPicture, DLGITEMKIND::Static, "", { 10, 10, 40, 20 }, SS_BITMAP, 205 },
        { IDOK, DLGITEMKIND::Button, "确定", { 10, 40, 40, 14 }, BS_DEFPUSHBUTTON | WS_TABSTOP, 0 },
        { -1, DLGITEMKIND::Static, "图幅", { 60, 40, 40, 10 }, 0, 0 },
    },
};

// 4 x 2 pixels of 4 bits, stored bottom-up: the top row index 0, the bottom row index 1.
constexpr std::array<RGBQUAD, 2> kLandscape { kSilver, kMagenta };
constexpr std::array<RGBQUAD, 2> kPortrait { kMagenta, kSilver };
// Bitmap rows are padded to 4 bytes: four pixels of 4 bits fill two bytes, and two zero bytes
// follow.
constexpr BYTE kRows[] = { 0x11, 0x11, 0, 0, 0x00, 0x00, 0, 0 };

// The result points at the palette and at kRows without copying them, so a palette passed in has
// to outlive it.
AFX_BITMAP_RESOURCE bitmap(int id, std::array<RGBQUAD, 2> const& palette)
{
    AFX_BITMAP_RESOURCE resource { id, {}, palette.data(), kRows };
    resource.header.biWidth = 4;
    resource.header.biHeight = 2;
    resource.header.biBitCount = 4;
    resource.header.biClrUsed = 2;
    return resource;
}

class CDlgPicture : public CAcUiDialog {
public:
    CDlgPicture()
        : CAcUiDialog(208)
    {
    }
    CStatic m_picture;
    CBitmap m_portrait;
    BOOL m_loaded { FALSE };
    HBITMAP m_before { nullptr };

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kPicture, m_picture); }
    BOOL OnInitDialog() override
    {
        CAcUiDialog::OnInitDialog();
        m_loaded = m_portrait.LoadBitmap(207);
        m_before = m_picture.SetBitmap(m_portrait);
        return TRUE;
    }
};

}

TEST(ModuleResources, DialogsAndPicturesComeFromTheRegisteredData)
{
    win::Color top_left, bottom_left;
    FrameworkSession session("@dialog 208\n@enter\n", [&](win::Dialog& dialog) {
        auto picture = win::picture_of(dialog);
        ASSERT_FALSE(picture.is_error());
        // The control's rectangle is relative to the dialog's inner area while the picture
        // includes the frame, so the frame's offset is added.
        win::IntPoint const at = dialog.child_by_id(kPicture)->rect().top_left() + dialog.frame().top_left();
        top_left = picture.value().pixel(at.x, at.y);
        // The bitmap is two pixels high, so one pixel down is already its bottom row.
        bottom_left = picture.value().pixel(at.x, at.y + 1);
    });
    EXPECT_TRUE(acrxRegisterResource(&session.module, AcRxResourceKind::kDialog, 208, &kDialog));
    EXPECT_TRUE(AfxRegisterBitmap(&session.module, bitmap(205, kLandscape)));
    EXPECT_TRUE(AfxRegisterBitmap(&session.module, bitmap(207, kPortrait)));
    AFX_BITMAP_RESOURCE broken = bitmap(206, kLandscape);
    broken.header.biBitCount = 3;
    EXPECT_FALSE(AfxRegisterBitmap(&session.module, broken)) << "no such depth";

    CDlgPicture dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_loaded);
    EXPECT_EQ(dialog.m_before, nullptr) << "the template's own picture was not set through the object";
    EXPECT_EQ(dialog.m_portrait.GetSize(), CSize(4, 2));
    EXPECT_EQ(top_left, (win::Color { 255, 0, 255 })) << "the loaded portrait replaced the template's landscape";
    EXPECT_EQ(bottom_left, (win::Color { 192, 192, 192 }));
}
