// The coordinate-grid dialog: the systems into the list, the choice of one into the current UCS,
// the picks of corners and frame, and the fields into the members on OK.
#include "module/grid/DlgCoorNet.h"

#include "module/coords/CoordinateActivation.h"
#include "module/coords/CoordinateStore.h"
#include "module/grid/GridPreparation.h"
#include "module/grid/WorldGridBase.h"
#include "module/resources/CoorNetTemplate.h"
#include "module/ui/DialogBehaviour.h"

#include "helper/ArxJudgeClass.h"
#include "helper/ArxPolyline.h"

#include "host/sdk/AdsName.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/AcEdPicks.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr char const* kLowerLeftPrompt = "\n指定左下角: ";
constexpr char const* kOppositeCornerPrompt = "\n指定右上角:";
constexpr char const* kUpperRightPrompt = "\n指定右上角: ";
constexpr char const* kFramePrompt = "\n选择范围线:";
// Shown at every opening; the value in m_spacing is not read for it.
constexpr char const* kDefaultSpacing = "50.0";
constexpr double kEmptySpacing = 50.0;
// A frame needs more vertices than a single segment has.
constexpr int kFewestFrameVertices = 3;

// Picked points reach OnOK only through these texts, so they are rounded to three decimals:
// 1234.56789 becomes 1234.568.
void ShowNumber(CWnd& field, double value)
{
    CString text;
    text.Format("%0.3f", value);
    field.SetWindowText(text);
}

CString FieldText(CWnd const& field)
{
    CString text;
    field.GetWindowText(text);
    return text;
}

// Text without a leading number gives 0, and anything after the number is ignored: "12abc" gives
// 12.
double FieldNumber(CWnd const& field)
{
    return std::atof(FieldText(field));
}

bool IsWorldSystem(CString const& name)
{
    return name.CompareNoCase(kWorldCoordinateName) == 0;
}

}

BEGIN_MESSAGE_MAP(CDlgCoorNet, CAcUiDialog)
    ON_CBN_SELCHANGE(IDC_GRID_SYSTEM, OnSelchangeSystem)
    ON_BN_CLICKED(IDC_PICK_RANGE, OnPickRange)
    ON_BN_CLICKED(IDC_PICK_LOWER_LEFT, OnPickLowerLeft)
    ON_BN_CLICKED(IDC_PICK_UPPER_RIGHT, OnPickUpperRight)
    ON_BN_CLICKED(IDC_PICK_FRAME, OnPickFrame)
    ON_BN_CLICKED(IDC_CROSS_GRID, OnCrossGrid)
    ON_BN_CLICKED(IDC_LINE_GRID, OnLineGrid)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgCoorNet::CDlgCoorNet(CWnd* parent)
    : CAcUiDialog(IDD_COORNET, parent)
{
}

void CDlgCoorNet::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PICK_FRAME, m_frameButton);
    DDX_Control(dx, IDC_BASE_Y, m_baseYEdit);
    DDX_Control(dx, IDC_BASE_X, m_baseXEdit);
    DDX_Control(dx, IDC_GRID_SYSTEM, m_systemList);
    DDX_Control(dx, IDC_GRID_SPACING, m_spacingEdit);
    DDX_Control(dx, IDC_UPPER_RIGHT_Y, m_upperRightYEdit);
    DDX_Control(dx, IDC_UPPER_RIGHT_X, m_upperRightXEdit);
    DDX_Control(dx, IDC_LOWER_LEFT_Y, m_lowerLeftYEdit);
    DDX_Control(dx, IDC_LOWER_LEFT_X, m_lowerLeftXEdit);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_PICK_UPPER_RIGHT, m_pickUpperRightButton);
    DDX_Control(dx, IDC_PICK_LOWER_LEFT, m_pickLowerLeftButton);
    DDX_Control(dx, IDC_PICK_RANGE, m_rangeButton);
    DDX_Control(dx, IDC_CROSS_GRID, m_crossGridButton);
    DDX_Control(dx, IDC_LINE_GRID, m_lineGridButton);
}

BOOL CDlgCoorNet::OnInitDialog()
{
    // Attaches the controls through DoDataExchange; the control members cannot be used before this
    // call.
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    ShadeDialogButtons({ &m_okButton, &m_rangeButton, &m_frameButton }, m_cancelButton);
    m_pickLowerLeftButton.AutoLoad();
    m_pickUpperRightButton.AutoLoad();
    m_spacingEdit.SetWindowText(kDefaultSpacing);

    AcGeDoubleArray angles;
    LoadCoordinateSystems(m_names, m_origins, angles);
    // The world system is appended to both arrays, keeping them parallel. List entries are added
    // in the same order, because a list index is later used directly in m_names and m_origins.
    m_names.append(kWorldCoordinateName);
    m_origins.append(AcGePoint3d(0, 0, 0));
    for (int i = 0; i < m_names.length(); ++i)
        m_systemList.AddString(m_names[i].c_str());

    CString current;
    GetCurrentCoordinateName(current);
    int const index = m_systemList.FindString(0, current);
    m_systemList.SetCurSel(index);
    // The current system is not in the list: SetCurSel(-1) has left nothing selected, and the base
    // starts at zero.
    if (index < 0) {
        m_baseXEdit.SetWindowText("0.0");
        m_baseYEdit.SetWindowText("0.0");
    } else if (CString baseX, baseY; IsWorldSystem(current) && ReadWorldGridBase(baseX, baseY)) {
        m_baseXEdit.SetWindowText(baseX);
        m_baseYEdit.SetWindowText(baseY);
    } else {
        // Also reached for the world system when no base texts could be read; its appended origin
        // then shows as 0.000.
        ShowOrigin(index);
    }

    m_crossGridButton.SetCheck(m_gridType == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_lineGridButton.SetCheck(m_gridType == 1 ? BST_UNCHECKED : BST_CHECKED);
    // A frame can be picked for the line grid only; ForgetFrame keeps this state when the kind
    // changes.
    m_frameButton.EnableWindow(m_gridType != 1);
    CenterWindow();
    return TRUE;
}

void CDlgCoorNet::OnSelchangeSystem()
{
    int const index = m_systemList.GetCurSel();
    if (index < 0)
        return;
    // Takes the dialog out of the way while the editor works; CompleteEditorCommand has to follow
    // on every path to bring it back.
    BeginEditorCommand();
    ActivateCoordinateSystem(m_names[index].c_str());
    CompleteEditorCommand(TRUE);
    ShowOrigin(index);
}

void CDlgCoorNet::OnPickRange()
{
    BeginEditorCommand();
    ads_point first;
    ads_point second;
    // The second pick starts from the first, and both must succeed. Cancelling either leaves the
    // fields and a picked frame as they were.
    if (acedGetPoint(nullptr, kLowerLeftPrompt, first) == RTNORM && acedGetCorner(first, kOppositeCornerPrompt, second) == RTNORM) {
        // Each axis is ordered by itself, so any two opposite corners will do: picks (20, 80) and
        // (120, 10) become (20, 10) and (120, 80).
        if (first[0] > second[0])
            std::swap(first[0], second[0]);
        if (first[1] > second[1])
            std::swap(first[1], second[1]);
        ShowPoint(m_lowerLeftXEdit, m_lowerLeftYEdit, AcGePoint3d(first[0], first[1], 0));
        ShowPoint(m_upperRightXEdit, m_upperRightYEdit, AcGePoint3d(second[0], second[1], 0));
        // A frame wins over the corners, so it must be dropped for the new range to count.
        m_frameId = AcDbObjectId::kNull;
    }
    CompleteEditorCommand(TRUE);
}

void CDlgCoorNet::OnPickLowerLeft()
{
    PickCorner(kLowerLeftPrompt, m_lowerLeftXEdit, m_lowerLeftYEdit);
}

void CDlgCoorNet::OnPickUpperRight()
{
    PickCorner(kUpperRightPrompt, m_upperRightXEdit, m_upperRightYEdit);
}

void CDlgCoorNet::OnPickFrame()
{
    // The earlier frame goes before the prompt, so a cancelled pick leaves none, while the corner
    // fields keep their numbers.
    m_frameId = AcDbObjectId::kNull;
    BeginEditorCommand();
    ads_name entity;
    ads_point pickPoint;
    // An unsuitable entity brings the prompt back. Any result other than a selection ends the
    // loop, including a click on empty space.
    while (acedEntSel(kFramePrompt, entity, pickPoint) == RTNORM) {
        AcDbObjectId picked;
        acdbGetObjectId(picked, entity);
        AcGePoint3dArray vertices;
        // The type is checked before the vertices are taken. A polyline with two vertices is
        // refused, one with three is accepted.
        if (!ArxJudgeClass::Arx_JudgeIsPolyline(picked) || !ArxPolyline::Arx_TakeAllPLinePtArr(picked, vertices) || vertices.length() < kFewestFrameVertices)
            continue;
        m_frameId = picked;
        // The range now comes from the frame, so the corners are reset and OnOK will read both as
        // (0, 0).
        for (CWnd* corner : { &m_lowerLeftXEdit, &m_lowerLeftYEdit, &m_upperRightXEdit, &m_upperRightYEdit })
            corner->SetWindowText("0.0");
        break;
    }
    CompleteEditorCommand(TRUE);
}

void CDlgCoorNet::OnCrossGrid()
{
    ForgetFrame(FALSE);
}

void CDlgCoorNet::OnLineGrid()
{
    ForgetFrame(TRUE);
}

// Reads the controls directly, without UpdateData, and orders the corners here because typed or
// singly picked ones may be in any order.
void CDlgCoorNet::OnOK()
{
    m_gridType = m_crossGridButton.GetCheck() == BST_CHECKED ? 1 : 2;
    CString const spacing = FieldText(m_spacingEdit);
    // Only an empty field gets the default: "" gives 50, "-25" gives 25 and "abc" gives 0.
    m_spacing = spacing.IsEmpty() ? kEmptySpacing : std::fabs(std::atof(spacing));
    m_base = AcGePoint3d(FieldNumber(m_baseXEdit), FieldNumber(m_baseYEdit), 0);
    m_lowerLeft = AcGePoint3d(FieldNumber(m_lowerLeftXEdit), FieldNumber(m_lowerLeftYEdit), 0);
    m_upperRight = AcGePoint3d(FieldNumber(m_upperRightXEdit), FieldNumber(m_upperRightYEdit), 0);
    // The axes are swapped separately: (100, 0) and (0, 50) become (0, 0) and (100, 50).
    if (m_lowerLeft.x > m_upperRight.x)
        std::swap(m_lowerLeft.x, m_upperRight.x);
    if (m_upperRight.y < m_lowerLeft.y)
        std::swap(m_lowerLeft.y, m_upperRight.y);
    // With nothing selected the name stays empty, which then counts as not being the world system.
    m_systemName.Empty();
    if (int const index = m_systemList.GetCurSel(); index >= 0)
        m_systemList.GetLBText(index, m_systemName);
    m_isWorldSystem = IsWorldSystem(m_systemName) ? 1 : 0;
    if (m_isWorldSystem) {
        m_base = AcGePoint3d(0, 0, 0);
        // Stores the texts as typed, not the numbers: m_base has just been zeroed, and
        // OnInitDialog puts these texts back unchanged.
        WriteWorldGridBase(FieldText(m_baseXEdit), FieldText(m_baseYEdit));
    }
    EndDialog(IDOK);
}

void CDlgCoorNet::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}

// The index must be a valid list entry; both callers rule out a negative one first.
void CDlgCoorNet::ShowOrigin(int index)
{
    ShowPoint(m_baseXEdit, m_baseYEdit, m_origins[index]);
}

void CDlgCoorNet::ShowPoint(CWnd& xField, CWnd& yField, AcGePoint3d const& point)
{
    ShowNumber(xField, point.x);
    ShowNumber(yField, point.y);
}

// Sets one corner without comparing it with the other. As in OnPickRange, only a successful pick
// drops the frame.
void CDlgCoorNet::PickCorner(char const* prompt, CWnd& xField, CWnd& yField)
{
    BeginEditorCommand();
    ads_point corner;
    if (acedGetPoint(nullptr, prompt, corner) == RTNORM) {
        ShowPoint(xField, yField, AcGePoint3d(corner[0], corner[1], 0));
        m_frameId = AcDbObjectId::kNull;
    }
    CompleteEditorCommand(TRUE);
}

// Clicking either grid kind discards a picked frame, even when that kind was already chosen. The
// corner fields are left alone.
void CDlgCoorNet::ForgetFrame(BOOL lineGrid)
{
    m_frameId = AcDbObjectId::kNull;
    m_frameButton.EnableWindow(lineGrid);
}
