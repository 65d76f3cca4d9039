// The frame dialog: remembered choices into the controls at initialisation, the sheet sizes and
// block lists, picking the base point in the drawing, and the choices back out on OK.
#include "module/frame/DlgDrawFrame.h"

#include "module/frame/SheetSizes.h"
#include "module/resources/DrawFrameTemplate.h"
#include "module/settings/InstallPath.h"
#include "module/ui/DialogBehaviour.h"
#include "module/ui/ModalDialogRun.h"

#include "helper/ArkFind.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/AcEdPicks.h"
#include "host/sdk/UcsConversion.h"
#include "host/sdk/framework/AfxWin.h"

#include <cstdlib>

namespace {

// Moves the frame choices from remembered dialog data through member variables into the controls,
// and on OK back again. Radio buttons and check boxes travel by UpdateData, while sizes and point
// coordinates are kept as texts and moved by ShowInField and ReadField. Point texts are in the
// current UCS until GetFrameOptions converts them to world coordinates. GetFrameOptions works from
// the members alone, so OnOK must have filled them first.
CString IntegerText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

CString RealText(double value)
{
    CString text;
    text.Format("%g", value);
    return text;
}

// Puts the text into the field in the kit's display form.
void ShowInField(CAcUiEdit& field, CString const& text)
{
    field.SetWindowText(text);
    field.Convert();
}

// The field's text in the kit's display form.
CString ReadField(CAcUiEdit& field)
{
    field.Convert();
    CString text;
    field.GetWindowText(text);
    return text;
}

// The selected entry's text; empty when nothing is selected.
std::string SelectedText(CComboBox const& list)
{
    CString text;
    if (int const selected = list.GetCurSel(); selected != CB_ERR)
        list.GetLBText(selected, text);
    return text.Text();
}

// Adds to whatever the list already holds, so it is meant to run once per list. The first drawing
// found is selected; an empty folder leaves no selection, which SelectedText reports as an empty
// name.
void FillList(CComboBox& list, std::string const& folder)
{
    ArxStringArray names;
    ArkFind::Arx_FindFile(folder, "*.dwg", names);
    for (std::string const& name : names)
        list.AddString(name.c_str());
    list.SetCurSel(list.GetCount() > 0 ? 0 : CB_ERR);
}

}

BEGIN_MESSAGE_MAP(CDlgDrawFrame, CAcUiDialog)
    ON_BN_CLICKED(IDC_STANDARD_SIZE, OnStandardSize)
    ON_BN_CLICKED(IDC_CUSTOM_SIZE, OnCustomSize)
    ON_CBN_SELCHANGE(IDC_SHEET_SIZE, OnSelchangeSheetSize)
    ON_BN_CLICKED(IDC_LANDSCAPE, OnLandscape)
    ON_BN_CLICKED(IDC_PORTRAIT, OnPortrait)
    ON_BN_CLICKED(IDC_TITLE_CHECK, OnTitleCheck)
    ON_BN_CLICKED(IDC_COUNTERSIGN_CHECK, OnCountersignCheck)
    ON_BN_CLICKED(IDC_PICK_FRAME_POINT, OnPickFramePoint)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgDrawFrame::CDlgDrawFrame(CWnd* parent)
    : CAcUiDialog(IDD_DRAWFRAME, parent)
    , m_sheetLengths(0, 8)
    , m_sheetWidths(0, 8)
{
}

void CDlgDrawFrame::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_SHEET_SIZE, m_sheetSizeList);
    DDX_Control(dx, IDC_SHEET_LENGTH, m_lengthEdit);
    DDX_Control(dx, IDC_SHEET_WIDTH, m_widthEdit);
    DDX_Control(dx, IDC_ORIENTATION_PICTURE, m_orientationPicture);
    DDX_Control(dx, IDC_TITLE_CHECK, m_titleCheck);
    DDX_Control(dx, IDC_COUNTERSIGN_CHECK, m_countersignCheck);
    DDX_Control(dx, IDC_TITLE_BLOCK, m_titleBlockList);
    DDX_Control(dx, IDC_COUNTERSIGN_BLOCK, m_countersignBlockList);
    DDX_Control(dx, IDC_PICK_FRAME_POINT, m_pickButton);
    DDX_Control(dx, IDC_POINT_X, m_pointXEdit);
    DDX_Control(dx, IDC_POINT_Y, m_pointYEdit);
    DDX_Control(dx, IDC_POINT_Z, m_pointZEdit);
    // Each radio member is the zero-based index of the checked button in its group: m_sizeMode is
    // 0 for a standard size and 1 for a custom one, m_orientation is 0 for landscape and 1 for
    // portrait. This relies on the button order in the template.
    DDX_Radio(dx, IDC_STANDARD_SIZE, m_sizeMode);
    DDX_Radio(dx, IDC_LANDSCAPE, m_orientation);
    DDX_Check(dx, IDC_TITLE_CHECK, m_titleOn);
    DDX_Check(dx, IDC_COUNTERSIGN_CHECK, m_countersignOn);
}

BOOL CDlgDrawFrame::OnInitDialog()
{
    // Both pictures must be loaded before ShowOrientation hands one of them to the picture
    // control.
    m_landscapePicture.LoadBitmap(IDB_LANDSCAPE);
    m_portraitPicture.LoadBitmap(IDB_PORTRAIT);
    CAcUiDialog::OnInitDialog();
    ShadeDialogButtons({ &m_okButton }, m_cancelButton);
    m_pickButton.AutoLoad();
    ReadRememberedValues();
    // Every opening starts in landscape; the remembered orientation is stored, never shown.
    m_orientation = 0;
    ShowOrientation();
    // The base call has already exchanged data once, with the members' initial values. This second
    // exchange puts the remembered radio and check states into the controls.
    UpdateData(FALSE);
    // Needs m_sizeMode and m_sizeIndex as read above, to select the entry and to enable the right
    // controls.
    FillSheetSizes();
    RefreshPointEdits();
    FillBlockLists();
    // Setting a check box from code sends no click, so OnTitleCheck and OnCountersignCheck don't
    // run here and the lists must be matched to the boxes by hand.
    m_titleBlockList.EnableWindow(m_titleOn != 0);
    m_countersignBlockList.EnableWindow(m_countersignOn != 0);
    CopyParentIcons(*this);
    CenterWindow();
    return TRUE;
}

void CDlgDrawFrame::ReadRememberedValues()
{
    // Each value falls back on its own when it isn't found, so a first run opens with standard
    // size 1 and 841 by 594.
    auto const number = [this](LPCTSTR name, int fallback) {
        DWORD value = 0;
        return GetDialogData(name, value) ? int(value) : fallback;
    };
    auto const text = [this](LPCTSTR name, LPCTSTR fallback) {
        CString value;
        return GetDialogData(name, value) ? value : CString(fallback);
    };
    m_sizeMode = number("SELECT", 0);
    m_sizeIndex = number("TKSIZE", 1);
    m_length = text("LENGTH", "841");
    m_width = text("WIDTH", "594");
    m_orientation = number("FORMAT", 0);
    m_titleOn = number("LAB1", 1);
    m_countersignOn = number("LAB2", 1);
    m_pointX = text("POINTX", "0.0");
    m_pointY = text("POINTY", "0.0");
    m_pointZ = text("POINTZ", "0.0");
}

// Value names and types must match those in ReadRememberedValues: numbers go out as DWORD and come
// back as int, texts stay texts. The chosen title and countersign blocks are not remembered.
void CDlgDrawFrame::StoreRememberedValues()
{
    SetDialogData("TKSIZE", DWORD(m_sizeIndex));
    SetDialogData("SELECT", DWORD(m_sizeMode));
    SetDialogData("LENGTH", m_length);
    SetDialogData("WIDTH", m_width);
    SetDialogData("FORMAT", DWORD(m_orientation));
    SetDialogData("LAB1", DWORD(m_titleOn));
    SetDialogData("LAB2", DWORD(m_countersignOn));
    SetDialogData("POINTX", m_pointX);
    SetDialogData("POINTY", m_pointY);
    SetDialogData("POINTZ", m_pointZ);
}

void CDlgDrawFrame::FillSheetSizes()
{
    for (SheetSize const& size : SheetSizes()) {
        // The position in the box is used as the index into both arrays, so the box must keep the
        // order in which entries are added.
        m_sheetSizeList.AddString(size.name);
        m_sheetLengths.append(size.length);
        m_sheetWidths.append(size.width);
    }
    // A remembered position beyond the table selects nothing; the remembered texts stay shown.
    m_sheetSizeList.SetCurSel(m_sizeIndex);
    RefreshSizeEdits();
    EnableSizeControls();
}

void CDlgDrawFrame::FillBlockLists()
{
    std::string folder;
    GetInstallPath(folder);
    // A failed lookup leaves the folder empty, so the lists are looked for below the root.
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    FillList(m_titleBlockList, folder + kTitleBarFolder);
    FillList(m_countersignBlockList, folder + kCountersignBarFolder);
}

void CDlgDrawFrame::EnableSizeControls()
{
    // Either the list or the two fields can be used, never both. The disabled fields still show
    // the size, and OnOK reads it from them in both modes.
    bool const standard = m_sizeMode == 0;
    m_sheetSizeList.EnableWindow(standard);
    m_lengthEdit.EnableWindow(!standard);
    m_widthEdit.EnableWindow(!standard);
}

void CDlgDrawFrame::ShowOrientation()
{
    m_orientationPicture.SetBitmap(m_orientation == 0 ? m_landscapePicture : m_portraitPicture);
}

void CDlgDrawFrame::RefreshPointEdits()
{
    ShowInField(m_pointXEdit, m_pointX);
    ShowInField(m_pointYEdit, m_pointY);
    ShowInField(m_pointZEdit, m_pointZ);
}

void CDlgDrawFrame::RefreshSizeEdits()
{
    ShowInField(m_lengthEdit, m_length);
    ShowInField(m_widthEdit, m_width);
}

void CDlgDrawFrame::OnStandardSize()
{
    // Brings m_sizeMode up to date with the click; EnableSizeControls reads the member, not the
    // button.
    UpdateData(TRUE);
    EnableSizeControls();
}

void CDlgDrawFrame::OnCustomSize()
{
    UpdateData(TRUE);
    EnableSizeControls();
}

void CDlgDrawFrame::OnSelchangeSheetSize()
{
    int const position = m_sheetSizeList.GetCurSel();
    // No selection is -1 and ends here, leaving the size as it was.
    if (position < 0 || position >= m_sheetLengths.length())
        return;
    // The position is kept for the next opening, while the texts are what OnOK reads back and
    // GetFrameOptions converts.
    m_sizeIndex = position;
    m_length = IntegerText(m_sheetLengths[position]);
    m_width = IntegerText(m_sheetWidths[position]);
    RefreshSizeEdits();
}

void CDlgDrawFrame::OnLandscape()
{
    // Reads the clicked button into m_orientation before the picture is chosen from it. Length and
    // width are not swapped; the orientation goes out as a separate flag.
    UpdateData(TRUE);
    ShowOrientation();
    UpdateData(FALSE);
}

void CDlgDrawFrame::OnPortrait()
{
    UpdateData(TRUE);
    ShowOrientation();
    UpdateData(FALSE);
}

void CDlgDrawFrame::OnTitleCheck()
{
    // Reads the box directly, because m_titleOn keeps its old value until the next
    // UpdateData(TRUE), at the latest in OnOK.
    m_titleBlockList.EnableWindow(m_titleCheck.GetCheck() == BST_CHECKED);
}

void CDlgDrawFrame::OnCountersignCheck()
{
    m_countersignBlockList.EnableWindow(m_countersignCheck.GetCheck() == BST_CHECKED);
}

void CDlgDrawFrame::OnPickFramePoint()
{
    BeginEditorCommand();
    ads_point point;
    // Without a point the handler ends before any member has changed.
    if (acedGetPoint(nullptr, "\n选择绘制图框的基点: ", point) != RTNORM) {
        CancelEditorCommand();
        return;
    }
    bool const custom = m_sizeMode == 1;
    // A size typed since the last exchange is what a refused corner keeps, not the one before it.
    if (custom) {
        m_length = ReadField(m_lengthEdit);
        m_width = ReadField(m_widthEdit);
    }
    ads_point corner;
    // The corner is asked for only with a custom size; if it is refused, the base point picked
    // before it still counts.
    if (custom && acedGetCorner(point, "\n确定图框大小:", corner) == RTNORM) {
        // The absolute value lets the corner lie on any side of the base point, and the cast cuts
        // the distance to whole units.
        int const dx = std::abs(int(point[0] - corner[0]));
        int const dy = std::abs(int(point[1] - corner[1]));
        bool const landscape = m_orientation == 0;
        // Length runs horizontally in landscape and vertically in portrait. A portrait drag of 594
        // across and 841 up gives length 841 and width 594.
        m_length = IntegerText(landscape ? dx : dy);
        m_width = IntegerText(landscape ? dy : dx);
    }
    CompleteEditorCommand(TRUE);
    m_pointX = RealText(point[0]);
    m_pointY = RealText(point[1]);
    m_pointZ = RealText(point[2]);
    RefreshPointEdits();
    if (custom)
        RefreshSizeEdits();
}

void CDlgDrawFrame::OnOK()
{
    // Fetches the radio and check states; the texts are read separately below.
    if (!UpdateData(TRUE))
        return;
    m_pointX = ReadField(m_pointXEdit);
    m_pointY = ReadField(m_pointYEdit);
    m_pointZ = ReadField(m_pointZEdit);
    for (CAcUiNumericEdit* field : { &m_pointXEdit, &m_pointYEdit, &m_pointZEdit }) {
        // Only the three coordinates are checked. A refusal keeps the dialog open and nothing is
        // stored, though the point members already hold the new texts.
        if (!field->Validate()) {
            AfxMessageBox("请输入一个数", MB_OK);
            GotoDlgCtrl(field);
            return;
        }
    }
    m_length = ReadField(m_lengthEdit);
    m_width = ReadField(m_widthEdit);
    // The block names are taken even when their boxes are unchecked; titleOn and countersignOn go
    // out beside them.
    m_titleBlock = SelectedText(m_titleBlockList);
    m_countersignBlock = SelectedText(m_countersignBlockList);
    EndDialog(IDOK);
    // EndDialog only asks the modal loop to end, so the dialog object still exists here. Storing
    // happens on this path alone, so a cancelled dialog leaves the remembered values unchanged.
    StoreRememberedValues();
}

void CDlgDrawFrame::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}

FrameOptions CDlgDrawFrame::GetFrameOptions() const
{
    FrameOptions options;
    // Whole units only: a typed 841.5 gives 841.
    options.length = std::atoi(m_length);
    options.width = std::atoi(m_width);
    options.landscape = m_orientation == 0 ? 1 : 0;
    options.titleOn = m_titleOn;
    options.countersignOn = m_countersignOn;
    options.titleBlock = m_titleBlock.Text();
    options.countersignBlock = m_countersignBlock.Text();
    // The base point is two-dimensional, so the conversion starts from z = 0 whatever the Z field
    // holds.
    ads_point const typed { std::atof(m_pointX), std::atof(m_pointY), 0 };
    ads_point world;
    // The last argument, 0, converts a point rather than a direction, so the UCS origin counts:
    // with an unrotated UCS at (100, 200), a typed (10, 5) becomes (110, 205).
    acdbUcs2Wcs(typed, world, 0);
    options.basePoint = AcGePoint2d(world[0], world[1]);
    return options;
}

bool RunFrameDialog(FrameOptions& options)
{
    // The dialog is local to the run, so its options are copied out through the callback while it
    // still exists. The return value is true only when the run ended with IDOK.
    return ModalDialogRun<CDlgDrawFrame>([&options](CDlgDrawFrame& dialog) { options = dialog.GetFrameOptions(); }) == IDOK;
}
