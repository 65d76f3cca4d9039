// The SYSTEMINIT dialog (template 203): shows the drawing's system scale and text height and
// stores what the fields hold on OK.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include "host/sdk/kit/CAcUiEdit.h"
#include "host/sdk/kit/CAdUiBaseDialog.h"

class CDlgSystemInit : public CAcUiDialog {
public:
    explicit CDlgSystemInit(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Stores the fields' integer readings (text that is no number stores 0, fractions are
    // dropped) without checking them, and closes with OK.
    void OnOK() override;
    void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CShadedPushButton m_okButton;
    CShadedPushButton m_cancelButton;
    CAcUiNumericEdit m_scaleEdit;
    CAcUiNumericEdit m_heightEdit;
};
