// Dialog data exchange: values moved between a dialog's members and its controls by control id,
// one routine per kind of value, as the framework's exchange routines move them.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Dialog.h"

#include <string>

namespace kit {

enum class Exchange {
    ToControls,   // show the members in the controls
    FromControls, // take the controls' states into the members
};

// The window text of any control.
base::ErrorOr<void> exchange_text(win::Dialog&, int id, std::string& value, Exchange);
// A check box's state: 0, 1 or 2.
base::ErrorOr<void> exchange_check(win::Dialog&, int id, int& value, Exchange);
// The 0-based index of the checked button in the radio group the first button opens; -1 when none
// is checked. Showing -1 clears them all.
base::ErrorOr<void> exchange_radio(win::Dialog&, int first_id, int& index, Exchange);
// The selection of a list box or combo box; -1 for none.
base::ErrorOr<void> exchange_list_index(win::Dialog&, int id, int& index, Exchange);

}
