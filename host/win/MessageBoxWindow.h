// The window a message box shows: icon, text and buttons laid out as the window system lays them out.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Dialog.h"
#include "host/win/MessageBox.h"

namespace win {

// The template id message boxes carry, so that pictures and scripts can tell them from module dialogs.
constexpr int message_box_template_id = -1;

// A hidden, centred dialog window with the box's icon, text and buttons; the caller destroys it.
base::ErrorOr<Dialog*> create_message_box_window(WindowSystem&, MessageBoxRequest const&);

}
