// Dialog data exchange: members to controls when a dialog shows its data, controls to members
// when it takes them, by control id.
#pragma once

#include "host/sdk/framework/CString.h"

#include <string>

class CDialog;
class CWnd;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate)
        , m_pDlgWnd(dialog)
    {
    }

    // TRUE when controls go into members.
    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;

    // Stops the exchange; the first reason is kept for the dialog to report.
    void Fail(std::string reason);
    bool HasFailed() const { return m_failed; }
    std::string const& Failure() const { return m_failure; }

private:
    bool m_failed { false };
    std::string m_failure;
};

// Attaches the object to the dialog's control once; later exchanges leave it attached.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// The window text of any control.
void DDX_Text(CDataExchange* dx, int id, CString& value);
// A check box's state: 0, 1 or 2.
void DDX_Check(CDataExchange* dx, int id, int& value);
// The 0-based index of the checked button in the radio group that the id opens; -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& index);
// The selection of a combo box or of a list box; -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
