// Icons, shading and body dragging shared by the module's dialogs.
#include "module/ui/DialogBehaviour.h"

void CopyParentIcons(CWnd& dialog)
{
    CWnd const* parent = dialog.GetParent();
    if (!parent)
        return;
    // TRUE selects the big icon and FALSE the small one, for reading and for setting.
    dialog.SetIcon(parent->GetIcon(TRUE), TRUE);
    dialog.SetIcon(parent->GetIcon(FALSE), FALSE);
}

void ShadeDialogButtons(std::initializer_list<CShadedPushButton*> commandButtons, CShadedPushButton& cancelButton)
{
    // The pointers are dereferenced unchecked, so none may be null.
    for (CShadedPushButton* button : commandButtons)
        button->ApplyShading(kCommandShadingStyle, kShadingGranularity, kShadingHighlight, 0, 0);
    cancelButton.ApplyShading(kCancelShadingStyle, kShadingGranularity, kShadingHighlight, 0, 0);
}

void DragByBody(CWnd& dialog, CPoint point)
{
    // Posted, not sent, so the caller's button handler returns before the move loop begins.
    dialog.PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}
