// The layer pick of the layer-state memory (template 201): a check list of a record's layers in
// which a ticked layer is one that is on. The caller fills both lists before running it and reads
// m_offStates after OK.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "helper/ArxTypes.h"

#include "host/sdk/framework/CListBox.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

class CDlgLayerSelect : public CAcUiDialog {
public:
    explicit CDlgLayerSelect(CWnd* parent = nullptr);

    ArxStringArray m_layerNames;
    // Parallel to m_layerNames, 1 = off and 0 = on. A shorter list leaves the later layers unticked.
    AcArray<int> m_offStates { 0, 8 };

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Rewrites m_offStates from the ticks, one state per layer, and closes with OK.
    void OnOK() override;
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CShadedPushButton m_okButton;
    CCheckListBox m_layerList;
};
