// Modal dialogs made from a template of the module whose resource handle is current: message
// map, data exchange, initialisation, OK and Cancel, ending, and the modal run.
#pragma once

#include "host/sdk/framework/CDataExchange.h"
#include "host/sdk/framework/CWnd.h"

#include <string>
#include <vector>

using INT_PTR = std::intptr_t;

class CDialog;
// The problems of a dialog class's message map against its template, found through the resource
// search: each control id the class's own maps name (the framework's maps excepted) must be an
// item of the template. Empty when all are there.
std::vector<std::string> AfxMissingDialogItems(CDialog const&);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Makes the dialog (parent: the given window, else the host's main frame), initialises it and
    // runs it until it ends; returns the result, or -1 when the template is missing or the user
    // cannot answer (the reason is printed on the command line). The window is gone afterwards.
    virtual INT_PTR DoModal();
    // FALSE when an exchange failed; the reason is printed on the command line.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The dialog closes with the result once the current handler returns.
    void EndDialog(int result);
    // Moves the focus to the control, as the dialog manager does.
    void GotoDlgCtrl(CWnd* control);

    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    // Shows the members in the controls; TRUE gives the first tab stop the focus.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange*) { }
    // Takes the controls into the members and ends with IDOK; stays open when that fails.
    virtual void OnOK();
    // Ends with IDCANCEL.
    virtual void OnCancel();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    friend std::vector<std::string> AfxMissingDialogItems(CDialog const&);

    void HandleOK() { OnOK(); }
    void HandleCancel() { OnCancel(); }
    LRESULT HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }
};
