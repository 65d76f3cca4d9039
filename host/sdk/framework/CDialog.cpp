// Dialogs over the kit's modal run of a module's dialog.
#include "host/sdk/framework/CDialog.h"

#include "host/editor/CommandLine.h"
#include "host/kit/DialogResources.h"
#include "host/win/ModalLoop.h"
#include "host/win/WindowSystem.h"
#include "host/rx/Runtime.h"
#include "host/sdk/AcEdInput.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/RuntimeServices.h"
#include "host/sdk/WindowServices.h"
#include "host/sdk/framework/FrameworkServices.h"

// Runs a module's dialog modally: DoModal finds the template, creates the window, attaches this
// object, initialises the dialog and loops until it ends. WM_INITDIALOG and the OK and Cancel
// buttons return through the message map to virtual handlers, which a derived class overrides.
// UpdateData drives DoDataExchange both ways, into the controls from OnInitDialog and into the
// members from OnOK. Attaching has to precede initialisation, or the handlers would not reach this
// object.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_BN_CLICKED(IDOK, HandleOK)
    ON_BN_CLICKED(IDCANCEL, HandleCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId)
    , m_pParentWnd(parent)
{
}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal()
{
    auto* windows = sdk::WindowServices::running();
    auto* runtime = sdk::RuntimeServices::running();
    auto* editor = sdk::EditorServices::running();
    auto* framework = sdk::FrameworkServices::running();
    // An object that still has a window is refused, so one dialog object cannot run twice at the
    // same time. Nothing is printed in these cases, unlike the failures below.
    if (!windows || !runtime || !editor || !framework || m_hWnd)
        return -1;
    auto const& resources = runtime->runtime().resources();
    win::Window* owner = m_pParentWnd && m_pParentWnd->CoreWindow() ? m_pParentWnd->CoreWindow() : &windows->main_frame();
    auto const failed = [](base::Error const& error) {
        acutPrintf("\n%s", error.message().c_str());
        return -1;
    };
    auto found = kit::find_dialog_template(resources, int(m_nIDTemplate));
    if (found.is_error())
        return failed(found.error());
    auto made = win::create_dialog(windows->windows(), *found.value(), owner, kit::bitmap_lookup(resources));
    if (made.is_error())
        return failed(made.error());
    win::Dialog& dialog = *made.value();
    Attach(reinterpret_cast<HWND>(&dialog));
    // The framework offers each queued message to the objects from its target up to the dialog.
    auto pre_translate = [&dialog, framework](win::Window& target, win::Message const& message) {
        MSG translated { reinterpret_cast<HWND>(&target), message.id, message.wparam, message.lparam };
        // The first object whose PreTranslateMessage returns true consumes the message. They are
        // all handed the same MSG, so a change made by one is seen by the next. The walk ends
        // after the dialog itself, which keeps its owner's objects from being asked.
        for (win::Window* window = &target; window; window = window->parent()) {
            if (CWnd* object = framework->attached(window); object && object->PreTranslateMessage(&translated))
                return true;
            if (window == &dialog)
                break;
        }
        return false;
    };
    win::initialize_dialog(dialog);
    auto result = win::run_modal(dialog, editor->line().user(), { pre_translate, framework->on_dialog_shown() });
    // The dialog goes through the object's DestroyWindow, which a dialog may extend; the window
    // goes in every case.
    DestroyWindow();
    // A handle that is still set means an override left the window standing, and it is then
    // destroyed directly; the result was taken before either step.
    if (m_hWnd)
        windows->windows().destroy_window(dialog);
    return result.is_error() ? -1 : result.value();
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    if (exchange.HasFailed()) {
        acutPrintf("\n%s", exchange.Failure().c_str());
        return FALSE;
    }
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    // Without an attached dialog window the call does nothing.
    if (auto* dialog = dynamic_cast<win::Dialog*>(CoreWindow()))
        dialog->end(result);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}

BOOL CDialog::OnInitDialog()
{
    // The first exchange also attaches the members named in DDX_Control, so an override can reach
    // those controls through its members only once this has run.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
