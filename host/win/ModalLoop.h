// The modal loop: asks the user for the next dialog action, turns it into the window messages that a
// person's action produces and dispatches them until the dialog ends.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/User.h"
#include "host/win/Dialog.h"

#include <functional>

namespace win {

struct ModalHooks {
    // The framework's look at a queued message before it is dispatched; true when it handled it.
    std::function<bool(Window& target, Message const&)> pre_translate;
    // Called when the dialog is shown and after each action, for pictures.
    std::function<void(Dialog&)> on_shown;
};

// Runs an initialised dialog: disables the owner, shows the dialog, loops, hides it and enables the
// owner again. A dialog already ended (from its initialisation) is never shown. Returns the result;
// fails when the user fails (a script that does not fit), after hiding the dialog.
base::ErrorOr<int> run_modal(Dialog&, editor::User&, ModalHooks const&);

// Dispatches the queued messages, giving dialog keys to the dialog manager, until the queue is empty
// or the dialog has ended.
void dispatch_pending(Dialog&, ModalHooks const&);

// Applies one action to the dialog as a person would; fails with the reason when the dialog cannot take it.
base::ErrorOr<void> perform_action(Dialog&, editor::DialogAction const&);

}
