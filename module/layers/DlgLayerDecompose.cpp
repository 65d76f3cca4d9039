// The layer decompose dialog: picking with the source layers as a visibility filter, looking at
// one picked entity, and moving them all on OK.
#include "module/layers/DlgLayerDecompose.h"

#include "module/layers/PickedEntities.h"
#include "module/resources/LayerDecomposeTemplate.h"
#include "module/ui/DialogBehaviour.h"

#include "helper/ArxEntity.h"
#include "helper/ArxLayer.h"
#include "helper/ArxSelectEntity.h"
#include "helper/ArxView.h"

#include "host/sdk/AcDbViewTableRecord.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/AcEdView.h"
#include "host/sdk/AdsName.h"

namespace {

// The dialog hidden and the command line active while the object lives.
class CEditorCommandScope {
public:
    explicit CEditorCommandScope(CAdUiBaseDialog& dialog)
        : m_dialog(dialog)
    {
        m_dialog.BeginEditorCommand();
    }
    // Being in the destructor, this also covers early returns and brings the dialog back after the
    // handler's last statement.
    ~CEditorCommandScope() { m_dialog.CompleteEditorCommand(TRUE); }
    CEditorCommandScope(CEditorCommandScope const&) = delete;
    CEditorCommandScope& operator=(CEditorCommandScope const&) = delete;

private:
    CAdUiBaseDialog& m_dialog;
};

// Object snaps off while the object lives, so that the pause's pick cannot snap; the user's own
// setting comes back however the pause ends.
class COsmodeOffScope {
public:
    COsmodeOffScope()
    {
        // Remembers whether the read succeeded, because the destructor must not write back a value
        // that was never fetched.
        m_saved = acedGetVar("OSMODE", &m_osmode) == RTNORM;
        resbuf off(RTSHORT);
        off.resval.rint = 0;
        acedSetVar("OSMODE", &off);
    }
    ~COsmodeOffScope()
    {
        if (m_saved)
            acedSetVar("OSMODE", &m_osmode);
    }
    COsmodeOffScope(COsmodeOffScope const&) = delete;
    COsmodeOffScope& operator=(COsmodeOffScope const&) = delete;

private:
    resbuf m_osmode;
    bool m_saved { false };
};

}

// OK has no entry because OnOK overrides a virtual function that the base class's own map already
// reaches.
BEGIN_MESSAGE_MAP(CDlgLayerDecompose, CAcUiDialog)
    ON_BN_CLICKED(IDC_DECOMPOSE_ADD, OnAddEntities)
    ON_BN_CLICKED(IDC_DECOMPOSE_REMOVE, OnRemoveEntity)
    ON_LBN_DBLCLK(IDC_DECOMPOSE_ENTITY_LIST, OnDblclkEntityList)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgLayerDecompose::CDlgLayerDecompose(CWnd* parent)
    : CAcUiDialog(IDD_LAYER_DECOMPOSE, parent)
{
}

void CDlgLayerDecompose::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_DECOMPOSE_SOURCE_LIST, m_sourceList);
    DDX_Control(dx, IDC_DECOMPOSE_ENTITY_LIST, m_entityList);
    DDX_Control(dx, IDC_DECOMPOSE_TARGET, m_targetCombo);
    DDX_Control(dx, IDC_DECOMPOSE_REMOVE, m_removeButton);
    DDX_Control(dx, IDC_DECOMPOSE_ADD, m_addButton);
}

BOOL CDlgLayerDecompose::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members; none of them can be
    // filled before it.
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    ArxStringArray names;
    ArxLayer::Arx_GetCLayerNameArr(names);
    // State i belongs to name i. DestroyWindow later pairs the states with the rows of the source
    // list, so the rows must stay in the order in which they are added here.
    ArxLayer::Arx_GetLayerOffState(names, m_savedOffStates);
    for (std::string const& name : names) {
        m_targetCombo.AddString(name.c_str());
        m_sourceList.AddString(name.c_str());
    }
    // One layer starts ticked; with no tick at all, adding entities would turn every listed layer
    // off.
    if (m_sourceList.GetCount() > 0) {
        m_sourceList.SetCurSel(0);
        m_sourceList.SetCheck(0, 1);
    }
    // Starts empty so that OnOK insists on a target chosen or typed by the user.
    m_targetCombo.SetWindowText("");
    ShadeDialogButtons({ &m_removeButton, &m_addButton, &m_okButton }, m_cancelButton);
    CenterWindow();
    return TRUE;
}

void CDlgLayerDecompose::OnAddEntities()
{
    CEditorCommandScope const editor(*this);
    CString name;
    // Ticked layers are turned on and the others off before the selection starts. They stay so
    // after it, until the next pick or the closing of the dialog.
    for (int i = 0; i < m_sourceList.GetCount(); ++i) {
        m_sourceList.GetText(i, name);
        ArxLayer::Arx_SetLayerOffState(name.Text(), m_sourceList.GetCheck(i) != 1);
    }
    AcDbObjectIdArray picked;
    ArxSelectEntity::Arx_SelectEntity("\n选择实体:", picked);
    int const appended = AppendNewPicks(m_pickedIds, picked);
    CString label;
    // Labels only the new entries: with 3 held and 2 appended the length is 5, so count runs from
    // 5 - 2 + 1 = 4 to 5. The number is for display; a row's position is what ties it to its
    // entity.
    for (int count = m_pickedIds.length() - appended + 1; count <= m_pickedIds.length(); ++count) {
        label.Format("实体%d", count);
        m_entityList.AddString(label);
    }
}

int CDlgLayerDecompose::SelectedPickIndex() const
{
    int const index = m_entityList.GetCurSel();
    return index >= 0 && index < m_pickedIds.length() ? index : -1;
}

void CDlgLayerDecompose::OnRemoveEntity()
{
    int const index = SelectedPickIndex();
    if (index == -1)
        return;
    // Both removals use the same index, which keeps row i standing for picked entity i.
    m_pickedIds.removeAt(index);
    m_entityList.DeleteString(index);
}

void CDlgLayerDecompose::OnDblclkEntityList()
{
    int const index = SelectedPickIndex();
    if (index == -1)
        return;
    AcDbObjectId const id = m_pickedIds[index];
    CEditorCommandScope const editor(*this);
    AcDbViewTableRecord view;
    // Saved before the zoom to the entity and set again as the last step, so the user returns to
    // the same view.
    ArxView::Arx_getCurView(view);
    ArxView::Arx_DispEntToView(id, 3, 2);
    {
        COsmodeOffScope const noSnaps;
        // The point is only a way to wait. Neither it nor the result code is looked at, so a pick,
        // Enter or Esc all continue.
        ads_point answer;
        acedGetPoint(nullptr, "\n按任意键继续...", answer);
    }
    ads_name entity;
    // The redraw call wants an ads_name, not an object id; mode 4 takes the highlighting off the
    // entity.
    if (acdbGetAdsName(entity, id) == Acad::eOk)
        acedRedraw(entity, 4);
    acedSetCurrentView(&view, nullptr);
}

void CDlgLayerDecompose::OnOK()
{
    CString target;
    m_targetCombo.GetWindowText(target);
    // Both checks come before the layer is looked up or created, so an OK that is turned down
    // leaves no new layer in the drawing.
    if (target.IsEmpty()) {
        GotoDlgCtrl(&m_targetCombo);
        return;
    }
    if (m_pickedIds.isEmpty()) {
        GotoDlgCtrl(&m_entityList);
        return;
    }
    AcDbObjectId const layer = ArxLayer::Arx_JudgeExistLayer(target.Text())
        ? ArxLayer::Arx_FindLayerFromName(target.Text())
        : ArxLayer::Arx_CreateLayer(target.Text());
    // A name the layer table refuses gives no layer to move onto; the entities stay where they are.
    if (layer.isNull()) {
        GotoDlgCtrl(&m_targetCombo);
        return;
    }
    for (AcDbObjectId const& id : m_pickedIds)
        ArxEntity::Arx_ChangeEntLayer(id, layer);
    // Ends the modal loop; the framework then calls DestroyWindow, which restores the layer states
    // after OK just as after Cancel.
    EndDialog(IDOK);
}

BOOL CDlgLayerDecompose::DestroyWindow()
{
    // The window can be destroyed before its controls were attached, and then there are no states
    // to restore.
    if (m_sourceList.GetSafeHwnd()) {
        CString name;
        // Bounded by both lengths, so a row without a saved state is left alone. A target layer
        // created by OK is not in the list and keeps its own state.
        for (int i = 0; i < m_sourceList.GetCount() && i < m_savedOffStates.length(); ++i) {
            m_sourceList.GetText(i, name);
            ArxLayer::Arx_SetLayerOffState(name.Text(), m_savedOffStates[i] == 1);
        }
    }
    return CAcUiDialog::DestroyWindow();
}

void CDlgLayerDecompose::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}
