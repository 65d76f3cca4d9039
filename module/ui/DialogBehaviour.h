// What every dialog of the module does alike: icons from its parent, shaded OK, command and
// Cancel buttons, and moving when its body is dragged.
#pragma once

#include "module/ui/ShadedPushButton.h"

#include <initializer_list>

// The module's shading: OK and command buttons style 7, Cancel style 6; granularity 8,
// highlight 10 %, no colouring.
inline constexpr UINT kCommandShadingStyle = 7;
inline constexpr UINT kCancelShadingStyle = 6;
inline constexpr BYTE kShadingGranularity = 8;
inline constexpr UINT kShadingHighlight = 10;

// The parent's big and small icons become the dialog's; nothing without a parent.
void CopyParentIcons(CWnd& dialog);
// Shades the buttons that exist; call after the controls are attached.
void ShadeDialogButtons(std::initializer_list<CShadedPushButton*> commandButtons, CShadedPushButton& cancelButton);
// For the dialog's left-button press on its body (presses on controls never reach it): asks the
// window manager to move the dialog as if its caption had been grabbed. The caller then lets the
// default processing run.
void DragByBody(CWnd& dialog, CPoint point);
