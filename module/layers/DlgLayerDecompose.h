// The layer decompose dialog (template 214): entities picked on the ticked source layers are
// gathered in a list and moved onto one target layer on OK. Whichever way it closes, every
// listed layer gets back the on/off state it had when the dialog opened.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/framework/CComboBox.h"
#include "host/sdk/framework/CListBox.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

class CDlgLayerDecompose : public CAcUiDialog {
public:
    explicit CDlgLayerDecompose(CWnd* parent = nullptr);

    // Gives the source layers their states at opening back before the window goes.
    BOOL DestroyWindow() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Moves the picked entities onto the target, created when missing; stays open, with the
    // focus on what is missing, without a target, without entities or for a name no layer can have.
    void OnOK() override;
    void OnAddEntities();
    void OnRemoveEntity();
    void OnDblclkEntityList();
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // The selected entry of the entity list when it stands for a picked entity, else -1.
    int SelectedPickIndex() const;

    AcDbObjectIdArray m_pickedIds { 0, 8 };
    AcArray<int> m_savedOffStates { 0, 8 };
    CShadedPushButton m_okButton;
    CShadedPushButton m_cancelButton;
    CCheckListBox m_sourceList;
    CListBox m_entityList;
    CComboBox m_targetCombo;
    CShadedPushButton m_removeButton;
    CShadedPushButton m_addButton;
};
