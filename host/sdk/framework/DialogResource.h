// Dialog templates as a module's resource table holds them: the dialog's id, caption, size (in
// dialog units), font and styles, and its controls with id, kind, text, rectangle and styles.
// A module registers one with acrxRegisterResource(instance, AcRxResourceKind::kDialog, id,
// &dialogTemplate) and keeps it while it is mapped. Styles are the window system's numbers
// (WS_, BS_, ES_, SS_, LBS_, CBS_ and DS_); child and visible are implied for controls.
#pragma once

#include "host/sdk/WinMessageBox.h"
#include "host/sdk/framework/AfxConstants.h"
#include "host/win/DialogTemplate.h"

using DLGTEMPLATEDATA = win::DialogTemplate;
using DLGITEMDATA = win::DialogItem;
using DLGITEMKIND = win::ControlKind;
using DLGUNITRECT = win::DialogUnitRect;

inline constexpr DWORD DS_SETFONT = win::dialog_style::set_font;
inline constexpr DWORD DS_MODALFRAME = win::dialog_style::modal_frame;
inline constexpr DWORD DS_CENTER = win::dialog_style::center;
