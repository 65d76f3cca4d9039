// The layer merge dialog (template 213): a target layer typed or chosen, source layers ticked in
// a sorted check list, and Merge, which may be pressed any number of times before Cancel.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "helper/ArxTypes.h"

#include "host/sdk/framework/CComboBox.h"
#include "host/sdk/framework/CListBox.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

class CDlgLayerUnite : public CAcUiDialog {
public:
    explicit CDlgLayerUnite(CWnd* parent = nullptr);

    // The combo box gets firstEntry and then names in their order, selected on firstEntry; the
    // check list gets names in its sort order, none ticked.
    void FillLayerLists(CString const& firstEntry, ArxStringArray const& names);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnMerge();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CString m_emptyEntry;
    ArxStringArray m_layerNames;
    CShadedPushButton m_cancelButton;
    CShadedPushButton m_mergeButton;
    CCheckListBox m_sourceList;
    CComboBox m_targetCombo;
};
