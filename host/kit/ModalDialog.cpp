// A modal dialog's run from template to destruction.
#include "host/kit/ModalDialog.h"

#include "host/kit/DialogResources.h"
#include "host/win/WindowSystem.h"

#include <utility>

namespace kit {

// Ties a dialog window's life to an object: create makes it from its template, run initialises it
// and drives the modal loop, and the destructor destroys it. Initialising waits for run so that
// hooks can be attached in between.
base::ErrorOr<ModalDialog> ModalDialog::create(ModalServices const& services, int template_id, win::Window* owner)
{
    win::DialogTemplate const* dialog_template = TRY(find_dialog_template(services.resources, template_id));
    win::Dialog* dialog = TRY(win::create_dialog(services.windows, *dialog_template, owner, bitmap_lookup(services.resources)));
    return ModalDialog(services, *dialog);
}

ModalDialog::ModalDialog(ModalServices const& services, win::Dialog& dialog)
    : m_services(services)
    , m_dialog(&dialog)
{
}

// The source is left with a null dialog, so that only the new owner destroys the window; dialog
// and run must not be called on a moved-from object.
ModalDialog::ModalDialog(ModalDialog&& other) noexcept
    : m_services(other.m_services)
    , m_dialog(std::exchange(other.m_dialog, nullptr))
{
}

ModalDialog::~ModalDialog()
{
    if (m_dialog)
        m_services.windows.destroy_window(*m_dialog);
}

base::ErrorOr<int> ModalDialog::run(std::function<bool(win::Window&, win::Message const&)> pre_translate)
{
    win::initialize_dialog(*m_dialog);
    return win::run_modal(*m_dialog, m_services.user, { std::move(pre_translate), m_services.on_shown });
}

}
