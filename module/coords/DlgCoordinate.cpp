// The manager's list of systems: X-Y first, then the stored systems in order, with the three
// parallel lists kept in step with the list box by every button.
#include "module/coords/DlgCoordinate.h"

#include "module/coords/CoordinateStore.h"
#include "module/coords/DlgCoordinateEdit.h"
#include "module/resources/CoordinateTemplate.h"
#include "module/ui/DialogBehaviour.h"
#include "module/ui/ModalDialogRun.h"

#include "host/sdk/framework/AfxWin.h"

// Lets the user add, edit, delete and choose systems on copies, leaving the drawing untouched.
// SetData loads the copies before the dialog opens, and GetData and GetDeletedNames hand the
// outcome back afterwards. List position 0 is X-Y, so the system at position p sits at index p - 1
// of the three lists; each handler that adds or removes must change the box and all three lists
// alike. OnNew and OnEdit leave the field work to CDlgCoordinateEdit and take its result after OK.
BEGIN_MESSAGE_MAP(CDlgCoordinate, CAcUiDialog)
    ON_LBN_SELCHANGE(IDC_COORDINATE_LIST, OnSelchangeList)
    ON_BN_CLICKED(IDC_COORDINATE_NEW, OnNew)
    ON_BN_CLICKED(IDC_COORDINATE_CURRENT, OnCurrent)
    ON_BN_CLICKED(IDC_COORDINATE_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_COORDINATE_EDIT, OnEdit)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgCoordinate::CDlgCoordinate(CWnd* parent)
    : CAcUiDialog(IDD_COORDINATE, parent)
{
}

// Call it once, on a fresh dialog and before it opens. The names are replaced, but origins and
// angles are appended, so a second call would leave lists of different lengths.
void CDlgCoordinate::SetData(ArxStringArray const& names, AcGePoint2dArray const& origins, AcGeDoubleArray const& angles, CString currentName, int counter)
{
    m_names = names;
    m_origins.append(origins);
    m_angles.append(angles);
    m_currentName.Format("%s", currentName.GetString());
    m_counter = counter;
}

// Clears the caller's arrays first, so the same arrays that went into SetData can receive the
// result without doubling their entries.
void CDlgCoordinate::GetData(ArxStringArray& names, AcGePoint2dArray& origins, AcGeDoubleArray& angles, CString& currentName, int& counter) const
{
    names.removeAll();
    origins.removeAll();
    angles.removeAll();
    names.append(m_names);
    origins.append(m_origins);
    angles.append(m_angles);
    currentName.Format("%s", m_currentName.GetString());
    counter = m_counter;
}

void CDlgCoordinate::GetDeletedNames(ArxStringArray& names) const
{
    names = m_deletedNames;
}

void CDlgCoordinate::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_COORDINATE_NEW, m_newButton);
    DDX_Control(dx, IDC_COORDINATE_EDIT, m_editButton);
    DDX_Control(dx, IDC_COORDINATE_DELETE, m_deleteButton);
    DDX_Control(dx, IDC_COORDINATE_CURRENT, m_currentButton);
    DDX_Control(dx, IDC_COORDINATE_LIST, m_list);
    DDX_Text(dx, IDC_COORDINATE_CURRENT_NAME, m_currentName);
}

BOOL CDlgCoordinate::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members; the list and the
    // buttons can't be used before it.
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    m_list.AddString(kWorldCoordinateName);
    for (std::string const& name : m_names)
        m_list.AddString(name.c_str());
    GotoDlgCtrl(&m_list);
    // The dialog opens on X-Y, which can be neither edited nor deleted, so both buttons start
    // disabled.
    m_list.SetCurSel(0);
    EnableSystemButtons(FALSE);
    ShadeDialogButtons({ &m_okButton, &m_newButton, &m_editButton, &m_deleteButton, &m_currentButton }, m_cancelButton);
    UpdateData(FALSE);
    CenterWindow();
    return TRUE;
}

void CDlgCoordinate::EnableSystemButtons(BOOL enable)
{
    m_deleteButton.EnableWindow(enable);
    m_editButton.EnableWindow(enable);
}

bool CDlgCoordinate::HasSystemNamed(CString const& name) const
{
    for (std::string const& stored : m_names) {
        if (name.CompareNoCase(stored.c_str()) == 0)
            return true;
    }
    return false;
}

void CDlgCoordinate::RunEditDialog(std::function<void(CDlgCoordinateEdit&)> const& prepare, std::function<void(CDlgCoordinateEdit const&)> const& takeResults)
{
    // Only one of the two dialogs shows at a time: the manager hands control to the editor.
    BeginEditorCommand();
    ModalDialogRunPrepared<CDlgCoordinateEdit>(prepare, takeResults, this);
    CompleteEditorCommand(TRUE);
}

void CDlgCoordinate::OnSelchangeList()
{
    // With no selection (LB_ERR) the buttons are enabled too; OnDelete and OnEdit test for that
    // themselves.
    EnableSystemButtons(m_list.GetCurSel() != 0);
}

void CDlgCoordinate::OnNew()
{
    CString name = CoordinateSystemName(m_counter);
    // A drawing may hold systems that did not come from this counter; saving under one of their
    // names would overwrite that system.
    while (HasSystemNamed(name))
        name = CoordinateSystemName(++m_counter);
    RunEditDialog(
        [&](CDlgCoordinateEdit& edit) { edit.SetNewName(name); },
        [&](CDlgCoordinateEdit const& edit) {
            AcGePoint2d origin;
            double angle = 0;
            edit.GetResult(origin, angle);
            // All three lists and the box grow at the end together, which keeps position p on
            // index p - 1.
            m_names.append(name.Text());
            m_origins.append(origin);
            m_angles.append(angle);
            m_list.AddString(name);
            if (int const found = m_list.FindString(-1, name); found != LB_ERR) {
                EnableSystemButtons(TRUE);
                m_list.SetCurSel(found);
            }
            // The number is used up only by an OK; after a cancel the next New proposes the same
            // name again.
            ++m_counter;
        });
}

void CDlgCoordinate::OnCurrent()
{
    int const selected = m_list.GetCurSel();
    if (selected == LB_ERR) {
        AfxMessageBox("请先在列表框中选择一坐标系!", MB_OK);
        return;
    }
    // Only the name is recorded and shown here. The current UCS itself changes when the command
    // activates that name after OK.
    m_list.GetText(selected, m_currentName);
    UpdateData(FALSE);
}

void CDlgCoordinate::OnDelete()
{
    int const selected = m_list.GetCurSel();
    // Covers both no selection (-1) and X-Y (0).
    if (selected <= 0)
        return;
    CString name;
    m_list.GetText(selected, name);
    // Compares with the system marked current in the dialog, which may differ from the drawing's.
    // The drawing's current system can thus be deleted once another is marked, which is why
    // erasing must wait until after the switch.
    if (name.CompareNoCase(m_currentName) == 0) {
        AfxMessageBox("当前坐标系不能被删除!", MB_OK);
        return;
    }
    CString question;
    question.Format("确定要删除%s坐标系?", name.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_list.DeleteString(selected);
    // Position 3 in the box is index 2 in the lists.
    m_names.removeAt(selected - 1);
    m_origins.removeAt(selected - 1);
    m_angles.removeAt(selected - 1);
    m_deletedNames.append(name.Text());
    m_list.SetCurSel(0);
    EnableSystemButtons(FALSE);
}

void CDlgCoordinate::OnEdit()
{
    int const selected = m_list.GetCurSel();
    if (selected == LB_ERR) {
        AfxMessageBox("请先选择要编辑的坐标系!", MB_OK);
        return;
    }
    // X-Y has no stored origin or angle; the button is disabled while it is selected.
    if (selected == 0)
        return;
    CString name;
    m_list.GetText(selected, name);
    int const index = selected - 1;
    RunEditDialog(
        [&](CDlgCoordinateEdit& edit) { edit.SetEditData(name, m_origins[index], m_angles[index]); },
        [&](CDlgCoordinateEdit const& edit) { edit.GetResult(m_origins[index], m_angles[index]); });
}

void CDlgCoordinate::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}
