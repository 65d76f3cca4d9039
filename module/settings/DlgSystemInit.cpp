// The drawing-settings dialog: the record into the fields at initialisation, the fields into the
// record on OK.
#include "module/settings/DlgSystemInit.h"

#include "module/resources/SystemInitTemplate.h"
#include "module/settings/SystemSettings.h"
#include "module/ui/DialogBehaviour.h"

#include <cstdlib>

namespace {

// The fields take any scale or height the user may type; OK stores their low 16 bits.
constexpr double kFieldMaximum = 999999999999.0;

void ShowInteger(CWnd& field, int value)
{
    CString text;
    text.Format("%d", value);
    field.SetWindowText(text);
}

// Relies on atoi, which stops at the first character that cannot continue an integer: "12.7" gives
// 12, while "abc" or an empty field gives 0.
int ReadInteger(CWnd const& field)
{
    CString text;
    field.GetWindowText(text);
    return std::atoi(text);
}

}

BEGIN_MESSAGE_MAP(CDlgSystemInit, CAcUiDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgSystemInit::CDlgSystemInit(CWnd* parent)
    : CAcUiDialog(IDD_SYSTEMINIT, parent)
{
}

// Only ties the members to their controls. The numbers do not pass through here; ShowInteger and
// ReadInteger carry them.
void CDlgSystemInit::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_SYSTEM_SCALE, m_scaleEdit);
    DDX_Control(dx, IDC_SYSTEM_TEXT_HEIGHT, m_heightEdit);
}

BOOL CDlgSystemInit::OnInitDialog()
{
    // Must come first: the base call runs DoDataExchange, and until then the buttons and edit
    // fields have no window to shade or fill.
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    ShadeDialogButtons({ &m_okButton }, m_cancelButton);
    int scale = 0;
    int height = 0;
    // The result can be left aside, since a drawing without a record yields the defaults 1000 and
    // 5.
    ReadSystemSettings(scale, height);
    m_scaleEdit.SetRange(0, kFieldMaximum);
    m_heightEdit.SetRange(0, kFieldMaximum);
    ShowInteger(m_scaleEdit, scale);
    ShowInteger(m_heightEdit, height);
    CenterWindow();
    return TRUE;
}

void CDlgSystemInit::OnOK()
{
    int const scale = ReadInteger(m_scaleEdit);
    int const height = ReadInteger(m_heightEdit);
    WriteSystemSettings(scale, height);
    // Closes directly instead of through the base OnOK; both fields have been read by now, so no
    // further data exchange is needed.
    EndDialog(IDOK);
}

void CDlgSystemInit::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}
