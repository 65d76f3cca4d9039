// The edit dialog's fields: filled at initialisation, checked on OK, turned into a system's
// origin and absolute angle for the manager.
#include "module/coords/DlgCoordinateEdit.h"

#include "module/coords/CoordinateGeometry.h"
#include "module/resources/CoordinateEditTemplate.h"
#include "module/ui/DialogBehaviour.h"

#include "helper/ArxAngle.h"

#include "host/sdk/AcConversions.h"
#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/framework/AfxWin.h"

#include <cstdlib>

namespace {

// Keeps one system as field texts and converts them to numbers only in GetResult. SetNewName or
// SetEditData must run before the dialog opens, OnInitDialog shows the texts, and OnOK copies the
// checked fields back. The angle field is relative to the current UCS, whose direction is read
// anew on each conversion, so that UCS must stay the same between SetEditData and GetResult.
constexpr double kAngleMinimum = 0.0;
constexpr double kAngleMaximum = 360.0;

// The current UCS's X axis ("UCSXDIR") against the world X axis, in degrees.
double CurrentUcsDegrees()
{
    // UCSXDIR is a direction in world coordinates; an X axis of (0, 1) gives 90 degrees.
    resbuf xAxis;
    acedGetVar("UCSXDIR", &xAxis);
    return ArxAngle::Radians(xAxis.resval.rpoint[0], xAxis.resval.rpoint[1]) * kDegreesPerRadian;
}

void ShowConverted(CAcUiEdit& edit, CString const& text)
{
    // Convert works on the text already in the field, so the text has to be set first.
    edit.SetWindowText(text);
    edit.Convert();
}

CString FormatNumber(char const* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

}

BEGIN_MESSAGE_MAP(CDlgCoordinateEdit, CAcUiDialog)
    ON_BN_CLICKED(IDC_COORDINATE_PICK_BASE, OnPickBasePoint)
    ON_BN_CLICKED(IDC_COORDINATE_PICK_AXIS, OnPickAxis)
    ON_BN_CLICKED(IDC_COORDINATE_FLIP, OnFlipDirection)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgCoordinateEdit::CDlgCoordinateEdit(CWnd* parent)
    : CAcUiDialog(IDD_COORDINATE_EDIT, parent)
{
    ReadPrecisions();
}

void CDlgCoordinateEdit::ReadPrecisions()
{
    resbuf precision;
    acedGetVar("LUPREC", &precision);
    m_linearPrecision = precision.resval.rint;
    m_anglePrecision = 3;
}

void CDlgCoordinateEdit::SetNewName(CString const& name)
{
    m_name = name;
    m_isNew = 1;
}

void CDlgCoordinateEdit::SetEditData(CString const& name, AcGePoint2d const& origin, double degrees)
{
    m_name = name;
    m_x = FormatNumber("%g", origin.x);
    m_y = FormatNumber("%g", origin.y);
    // GetResult adds the UCS's angle to the field, so the field holds the stored angle less it.
    m_angle = FormatNumber("%g", RelativeAngle(degrees, CurrentUcsDegrees()));
}

void CDlgCoordinateEdit::GetResult(AcGePoint2d& origin, double& degrees) const
{
    // The absolute angle comes first because the origin depends on it. A base point at X 100, Y 50
    // with A 10, B 0 gives the origin (90, 50) at 0 degrees, but (100, 40) at 90 degrees, where
    // the A axis points along world Y.
    degrees = AbsoluteAngle(std::atof(m_angle), CurrentUcsDegrees());
    origin = SiteOrigin(std::atof(m_x), std::atof(m_y), std::atof(m_a), std::atof(m_b), degrees);
}

void CDlgCoordinateEdit::DoDataExchange(CDataExchange* dx)
{
    // Only controls are bound here. The texts have no exchange entry, so UpdateData never moves
    // them; OnInitDialog, the picks and OnOK do that explicitly.
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COORDINATE_FLIP, m_flipButton);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_COORDINATE_PICK_AXIS, m_axisPickButton);
    DDX_Control(dx, IDC_COORDINATE_PICK_BASE, m_basePickButton);
    DDX_Control(dx, IDC_COORDINATE_B, m_bEdit);
    DDX_Control(dx, IDC_COORDINATE_A, m_aEdit);
    DDX_Control(dx, IDC_COORDINATE_Y, m_yEdit);
    DDX_Control(dx, IDC_COORDINATE_X, m_xEdit);
    DDX_Control(dx, IDC_COORDINATE_ANGLE, m_angleEdit);
}

BOOL CDlgCoordinateEdit::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    CString title;
    title.Format(m_isNew == 1 ? "新建%s用户坐标系" : "编辑%s用户坐标系", m_name.GetString());
    SetWindowText(title);
    m_angleEdit.SetRange(kAngleMinimum, kAngleMaximum);
    RefreshBasePointEdits();
    m_angleEdit.SetWindowText(m_angle);
    ShadeDialogButtons({ &m_okButton }, m_cancelButton);
    m_showingFirst = 1;
    m_axisPickButton.AutoLoad();
    m_basePickButton.AutoLoad();
    // Flipping needs the two directions of a reference segment, so the button stays hidden until
    // ReferenceDirection has found one.
    m_flipButton.ShowWindow(SW_HIDE);
    CenterWindow();
    return TRUE;
}

void CDlgCoordinateEdit::RefreshBasePointEdits()
{
    ShowConverted(m_xEdit, m_x);
    ShowConverted(m_yEdit, m_y);
    ShowConverted(m_aEdit, m_a);
    ShowConverted(m_bEdit, m_b);
}

CString CDlgCoordinateEdit::RoundedCoordinate(double value) const
{
    char shown[64] = "";
    // Rounds to the drawing's LUPREC places, and "%g" then drops trailing zeros: in decimal units
    // with four places, 12.50001 becomes 12.5000 and then 12.5.
    acdbRToS(value, -1, m_linearPrecision, shown);
    return FormatNumber("%g", std::atof(shown));
}

void CDlgCoordinateEdit::SetAngleField(double radians)
{
    char rounded[64] = "";
    // For example, 0.5 radians is 28.6479 degrees, rounded to 28.648. The member and the field are
    // set together so that they agree.
    acdbRToS(radians * kDegreesPerRadian, -1, m_anglePrecision, rounded);
    m_angle = FormatNumber("%g", std::atof(FormatNumber("%0.4f", std::atof(rounded))));
    m_angleEdit.SetWindowText(m_angle);
}

void CDlgCoordinateEdit::OnFlipDirection()
{
    // The two angles are the same segment measured from either end, half a turn apart. The
    // button's label changes along with the direction shown.
    if (m_showingFirst == 1) {
        SetAngleField(m_refAngle2);
        m_flipButton.SetWindowText("<");
        m_showingFirst = 0;
    } else {
        SetAngleField(m_refAngle1);
        m_flipButton.SetWindowText(">");
        m_showingFirst = 1;
    }
}

void CDlgCoordinateEdit::OnOK()
{
    struct Field {
        CAcUiEdit& edit;
        CString& value;
    };
    // The order of this table decides which bad field is reported first.
    Field const fields[] = { { m_xEdit, m_x }, { m_yEdit, m_y }, { m_aEdit, m_a }, { m_bEdit, m_b }, { m_angleEdit, m_angle } };
    for (Field const& field : fields) {
        field.edit.Convert();
        if (!field.edit.Validate()) {
            AfxMessageBox("请输入一个数!", MB_OK);
            GotoDlgCtrl(&field.edit);
            return;
        }
    }
    // The texts are taken in a second pass, after every field has passed, so a refused OK leaves
    // the members as they were.
    for (Field const& field : fields)
        field.edit.GetWindowText(field.value);
    EndDialog(IDOK);
}

void CDlgCoordinateEdit::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}
