// The layer-state memory dialog (template 202): saves the on/off state of every layer under a
// typed name, shows a saved state again, edits or deletes it. Every button reads or writes the
// drawing at once; the list only mirrors the record names.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "helper/ArxTypes.h"

#include "host/sdk/framework/CEdit.h"
#include "host/sdk/framework/CListBox.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

#include <string>

class CDlgLayerMemory : public CAcUiDialog {
public:
    explicit CDlgLayerMemory(CWnd* parent = nullptr);

    // The first list entry equal to name byte for byte, or -1.
    int FindRecordInList(CString const& name) const;
    // 1 when the record was written; 0 when refused (no layers, unequal lists, a name the
    // dictionary will not take).
    int StoreLayerRecord(CString const& name, ArxStringArray const& names, AcArray<int> const& states);
    // 1 with both lists filled; 0, with both empty, when the record cannot be read.
    int ReadLayerRecord(CString const& name, ArxStringArray& names, AcArray<int>& states);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnMemorize();
    void OnShowRecord();
    void OnDeleteRecord();
    void OnEditRecord();
    void OnSelchangeRecordList();
    void OnChangeRecordName();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CString TypedName() const;
    // The list entry at index, into the field and selected.
    void ShowEntry(int index);
    // Replaces the stored record; 0 when the old one could not be deleted.
    int ReplaceLayerRecord(CString const& name, ArxStringArray const& names, AcArray<int> const& states);

    std::string m_dictionaryName;
    CEdit m_recordName;
    CListBox m_recordList;
    CShadedPushButton m_cancelButton;
    CShadedPushButton m_showButton;
    CShadedPushButton m_deleteButton;
    CShadedPushButton m_editButton;
    CShadedPushButton m_memorizeButton;
};
