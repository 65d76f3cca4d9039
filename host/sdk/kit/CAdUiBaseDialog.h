// The dialog kit's dialogs: editor hand-over (the dialog hides while the user answers prompts on
// the command line and comes back), colour and pre-translation hooks, and remembered values
// per dialog in the per-user store, shared by all drawings.
#pragma once

#include "host/sdk/framework/CDialog.h"

#include <memory>

namespace kit {
class EditorHandOver;
}

class CAdUiBaseDialog : public CDialog {
public:
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr);
    ~CAdUiBaseDialog() override;

    // Hides the dialog and gives the owner back its input; FALSE when the editor has control already.
    BOOL BeginEditorCommand();
    // Takes control back; with restore the dialog shows again.
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    // The prompt was given up: control comes back and the dialog shows again.
    void CancelEditorCommand();
    BOOL EditorHasControl() const;

    // The brush a control is painted with; the kit's controls keep the classic scheme's colours,
    // which a null brush asks for.
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

protected:
    // The hand-over belongs to the window that is gone.
    void PostNcDestroy() override;

private:
    std::unique_ptr<kit::EditorHandOver> m_handOver;
};

class CAdUiDialog : public CAdUiBaseDialog {
public:
    explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr);

    // The name the values are kept under; the template id in decimal until one is set.
    void SetDialogName(LPCTSTR name) { m_dialogName = name; }
    CString const& GetDialogName() const { return m_dialogName; }

    // FALSE when the value was never set (or, for a number, was stored as text).
    BOOL GetDialogData(LPCTSTR valueName, CString& value) const;
    BOOL GetDialogData(LPCTSTR valueName, DWORD& value) const;
    // Written through to the per-user store; FALSE when it cannot be written.
    BOOL SetDialogData(LPCTSTR valueName, LPCTSTR value);
    BOOL SetDialogData(LPCTSTR valueName, DWORD value);

private:
    CString m_dialogName;
};

class CAcUiDialog : public CAdUiDialog {
public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr)
        : CAdUiDialog(templateId, parent)
    {
    }
};
