// The layer pick: states into ticks at initialisation, ticks into states on OK.
#include "module/layers/DlgLayerSelect.h"

#include "module/resources/LayerSelectTemplate.h"
#include "module/ui/DialogBehaviour.h"

// Shows a record's layers as a check list and returns their states through the public lists the
// caller filled. OnInitDialog turns states into ticks, and OnOK reads the tick at position i as
// the state of m_layerNames[i], so the entries must stand in the order of that list. Cancel leaves
// m_offStates as it was.
BEGIN_MESSAGE_MAP(CDlgLayerSelect, CAcUiDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgLayerSelect::CDlgLayerSelect(CWnd* parent)
    : CAcUiDialog(IDD_LAYER_SELECT, parent)
{
}

void CDlgLayerSelect::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDC_LAYER_SELECT_LIST, m_layerList);
}

BOOL CDlgLayerSelect::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CopyParentIcons(*this);
    for (int i = 0; i < m_layerNames.length(); ++i) {
        int const entry = m_layerList.AddString(m_layerNames[i].c_str());
        // With three names and the states {0}, only the first layer is ticked, and an unchanged OK
        // returns {0, 1, 1}.
        if (i < m_offStates.length())
            m_layerList.SetCheck(entry, m_offStates[i] != 1);
    }
    m_okButton.ApplyShading(kCommandShadingStyle, kShadingGranularity, kShadingHighlight, 0, 0);
    CenterWindow();
    return TRUE;
}

void CDlgLayerSelect::OnOK()
{
    m_offStates.removeAll();
    for (int i = 0; i < m_layerNames.length(); ++i)
        m_offStates.append(m_layerList.GetCheck(i) == 1 ? 0 : 1);
    EndDialog(IDOK);
}

void CDlgLayerSelect::OnLButtonDown(UINT flags, CPoint point)
{
    DragByBody(*this, point);
    CAcUiDialog::OnLButtonDown(flags, point);
}
