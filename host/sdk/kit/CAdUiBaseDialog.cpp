// Kit dialogs over the kit's editor hand-over and dialog data store.
#include "host/sdk/kit/CAdUiBaseDialog.h"

#include "host/kit/DialogDataStore.h"
#include "host/kit/EditorHandOver.h"
#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"

#include <optional>

namespace {

// Connects dialogs to the editor hand-over and to a store of named values in the runtime's user
// store. Each data call opens the store anew; when no host runs there is none, and the call
// returns FALSE. The hand-over is made by the first BeginEditorCommand, reused by later ones and
// dropped in PostNcDestroy; completing or cancelling without one does nothing.
std::optional<kit::DialogDataStore> data_store()
{
    auto* services = sdk::RuntimeServices::running();
    if (!services)
        return std::nullopt;
    return kit::DialogDataStore(services->runtime().user_store());
}

}

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent)
{
}

CAdUiBaseDialog::~CAdUiBaseDialog() = default;

BOOL CAdUiBaseDialog::BeginEditorCommand()
{
    auto* dialog = dynamic_cast<win::Dialog*>(CoreWindow());
    if (!dialog)
        return FALSE;
    // The hand-over is built from the live dialog window, so it cannot be made in the constructor.
    if (!m_handOver)
        m_handOver = std::make_unique<kit::EditorHandOver>(*dialog);
    return m_handOver->begin();
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs)
{
    if (m_handOver)
        m_handOver->complete(restoreDialogs != FALSE);
}

void CAdUiBaseDialog::CancelEditorCommand()
{
    if (m_handOver)
        m_handOver->cancel();
}

BOOL CAdUiBaseDialog::EditorHasControl() const
{
    return m_handOver && m_handOver->is_editor_active();
}

void CAdUiBaseDialog::PostNcDestroy()
{
    // Dropping it here makes a dialog object that is shown again build a new hand-over from its
    // new window.
    m_handOver.reset();
}

HBRUSH CAdUiBaseDialog::OnCtlColor(CDC*, CWnd*, UINT)
{
    return nullptr;
}

CAdUiDialog::CAdUiDialog(UINT templateId, CWnd* parent)
    : CAdUiBaseDialog(templateId, parent)
{
    // The template id in decimal is the name that values are stored under: template 105 gives
    // "105". Dialogs with the same id therefore share their values unless the name is changed.
    m_dialogName.Format("%u", templateId);
}

BOOL CAdUiDialog::GetDialogData(LPCTSTR valueName, CString& value) const
{
    auto store = data_store();
    auto const text = store ? store->text(m_dialogName.Text(), valueName ? valueName : "") : std::nullopt;
    // The caller's value is written only on success, so a default set beforehand survives a FALSE.
    if (!text)
        return FALSE;
    value = CString(*text);
    return TRUE;
}

BOOL CAdUiDialog::GetDialogData(LPCTSTR valueName, DWORD& value) const
{
    auto store = data_store();
    auto const number = store ? store->number(m_dialogName.Text(), valueName ? valueName : "") : std::nullopt;
    // As with text, a number that cannot be read leaves the caller's value untouched.
    if (!number)
        return FALSE;
    value = *number;
    return TRUE;
}

BOOL CAdUiDialog::SetDialogData(LPCTSTR valueName, LPCTSTR value)
{
    auto store = data_store();
    // A null value is stored as empty text and does not remove the entry. TRUE means that the
    // store reported no error.
    return store && !store->set_text(m_dialogName.Text(), valueName ? valueName : "", value ? value : "").is_error();
}

BOOL CAdUiDialog::SetDialogData(LPCTSTR valueName, DWORD value)
{
    auto store = data_store();
    return store && !store->set_number(m_dialogName.Text(), valueName ? valueName : "", value).is_error();
}
