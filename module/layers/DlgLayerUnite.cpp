// The layer merge dialog: the drawing's layers in both lists, read again after every merge.
#include "module/layers/DlgLayerUnite.h"

#include "module/resources/LayerUniteTemplate.h"
#include "module/ui/DialogBehaviour.h"

#include "helper/ArxLayer.h"

// Merges the ticked source layers into one target layer while the dialog stays open. OnInitDialog
// and each successful OnMerge read the drawing's layer names and pass them to FillLayerLists,
// which rebuilds both lists. A merge that lacks a target or sources, or that is refused, returns
// before the refill, so the user's ticks and target text remain.
BEGIN_MESSAGE_MAP(CDlgLayerUnite, CAcUiDialog)
    ON_BN_CLICKED(IDC_UNITE_MERGE, OnMerge)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgLayerUnite::CDlgLayerUnite(CWnd* parent)
    : CAcUiDialog(IDD_LAYER_UNITE, parent)
{
}

void CDlgLayerUnite::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_UNITE_MERGE, m_mergeButton);
    DDX_Control(dx, IDC_UNITE_SOURCE_LIST, m_sourceList);
    DDX_Control(dx, IDC_UNITE_TARGET, m_targetCombo);
}

BOOL CDlgLayerUnite::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    ShadeDialogButtons({ &m_mergeButton }, m_cancelButton);
    ArxLayer::Arx_GetCLayerNameArr(m_layerNames);
    FillLayerLists(m_emptyEntry, m_layerNames);
    CenterWindow();
    return TRUE;
}

void CDlgLayerUnite::FillLayerLists(CString const& firstEntry, ArxStringArray const& names)
{
    // Both lists are emptied first because this runs again after a merge; otherwise the names
    // would pile up.
    m_targetCombo.ResetContent();
    m_targetCombo.AddString(firstEntry);
    m_sourceList.ResetContent();
    for (std::string const& name : names) {
        m_sourceList.AddString(name.c_str());
        m_targetCombo.AddString(name.c_str());
    }
    m_targetCombo.SetCurSel(0);
}

void CDlgLayerUnite::OnMerge()
{
    CString target;
    // The window text covers a typed name as well as a chosen one, so the target need not be in
    // the list. The blank first entry reads as empty and stops the merge below.
    m_targetCombo.GetWindowText(target);
    if (target.IsEmpty()) {
        GotoDlgCtrl(&m_targetCombo);
        return;
    }
    ArxStringArray sources;
    CString source;
    for (int i = 0; i < m_sourceList.GetCount(); ++i) {
        if (m_sourceList.GetCheck(i) != 1)
            continue;
        // The name is taken from the list itself, since the sorted positions need not match those
        // in m_layerNames.
        m_sourceList.GetText(i, source);
        sources.append(source.Text());
    }
    if (sources.isEmpty()) {
        GotoDlgCtrl(&m_sourceList);
        return;
    }
    if (!ArxLayer::Arx_UniteLayer(sources, target.Text())) {
        // A name the layer table refuses moved nothing; the user corrects it where it was typed.
        if (!ArxLayer::Arx_JudgeExistLayer(target.Text()))
            GotoDlgCtrl(&m_targetCombo);
        return;
    }
    ArxStringArray layers;
    ArxLayer::Arx_GetCLayerNameArr(layers);
    FillLayerLists(m_emptyEntry, layers);
}

void CDlgLayerUnite::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}
