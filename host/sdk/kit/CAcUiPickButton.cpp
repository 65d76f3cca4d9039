// The pick button over the kit's pick-point image and painting.
#include "host/sdk/kit/CAcUiPickButton.h"

#include "host/kit/PickButton.h"
#include "host/sdk/framework/AfxWin.h"
#include "host/sdk/framework/CDC.h"
#include "host/sdk/framework/WindowHandles.h"
#include "host/win/DrawItem.h"

// Draws an owner-drawn button as a plain face until AutoLoad has succeeded, and with the
// pick-point image afterwards. AutoLoad only records whether a window is attached and asks for a
// repaint, so a call before attachment returns FALSE and has to be repeated later.
BOOL CAcUiPickButton::AutoLoad()
{
    m_loaded = m_hWnd != nullptr;
    Invalidate();
    return m_loaded;
}

void CAcUiPickButton::PreSubclassWindow()
{
    // The button type is one value within the masked bits, so the old type is cleared before
    // owner-draw is set.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CAcUiPickButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    if (!dc || !dc->CoreContext())
        return;
    win::DrawItem const core { item->CtlType, int(item->CtlID), int(item->itemID), item->itemAction, item->itemState,
        CoreWindow(), dc->CoreContext(), sdk::core_rect(item->rcItem), item->itemData };
    if (!m_loaded) {
        CRect face(item->rcItem);
        dc->FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
        // The plain face still shows a press, by a sunken instead of a raised edge.
        dc->DrawEdge(&face, (item->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        return;
    }
    // The standard image is valid by construction, so painting it cannot fail.
    (void)kit::paint_pick_button(core, kit::pick_point_image(!(item->itemState & ODS_DISABLED)));
}
