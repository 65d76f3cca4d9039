// Buttons: push buttons, check boxes, radio buttons and owner-drawn buttons that paint themselves
// in DrawItem.
#pragma once

#include "host/sdk/framework/CWnd.h"

inline constexpr UINT BST_PUSHED = 0x4;
inline constexpr UINT BST_FOCUS = 0x8;

class CButton : public CWnd {
public:
    // Makes a child button of the parent and attaches it; false without a parent window.
    BOOL Create(LPCTSTR caption, DWORD style, RECT const& rect, CWnd* parent, UINT id);

    // 0 clear, 1 checked, 2 indeterminate; setting it notifies nobody.
    int GetCheck() const;
    void SetCheck(int check);
    // BST_CHECKED and friends with BST_PUSHED while the pushed look shows.
    UINT GetState() const;
    // The pushed look, as the mouse gives it.
    void SetState(BOOL pushed);
    // The button's own style bits (the low 16 bits of the window style).
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};
