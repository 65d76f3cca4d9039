// The owner-drawn push button of every dialog and of the layer panel: a face precomputed as
// shaded palette bitmaps for each state (normal, mouse over, pressed, disabled), blitted with
// edges, a dotted focus frame and the caption.
#pragma once

#include "module/ui/PaletteBitmap.h"
#include "module/ui/ShadingPattern.h"

#include "host/sdk/framework/CButton.h"
#include "host/sdk/framework/CGdiObjects.h"

#include <memory>

class CShadedPushButton : public CButton {
public:
    CShadedPushButton();
    ~CShadedPushButton() override;

    // Builds the six bitmaps for the control's current size: style 0 to 8 (above 8 as 0),
    // granularity the noise amplitude, highlight the percentage by which the hover and pressed
    // faces move towards the selection highlight colour, colouring the percentage by which the
    // normal face moves towards colour. The bitmaps are not rebuilt when the control is resized;
    // nothing happens before the control exists.
    void ApplyShading(UINT style, BYTE granularity, UINT highlight, UINT colouring, COLORREF colour);
    // The caption font; the face name keeps at most 31 bytes. FALSE, and no font of the button's
    // own (the default GUI font serves), when no installed font serves the face.
    BOOL SetTextFont(LPCTSTR faceName, LONG height, LONG weight, BYTE italic, BYTE underline);
    // The noise that later ApplyShading calls draw from, values 0 to 32767.
    void SetShadingNoise(ShadingNoise noise) { m_noise = std::move(noise); }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

    CPaletteBitmap const& NormalFace() const { return m_bmpNormal; }
    CPaletteBitmap const& PressedFace() const { return m_bmpPressed; }
    CPaletteBitmap const& DisabledFace() const { return m_bmpDisabled; }
    CPaletteBitmap const& HoverFace() const { return m_bmpHover; }
    CPaletteBitmap const& FocusLineH() const { return m_bmpFocusH; }
    CPaletteBitmap const& FocusLineV() const { return m_bmpFocusV; }

protected:
    void PreSubclassWindow() override;

    BOOL OnEraseBkgnd(CDC* dc);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKillFocus(CWnd* newFocus);

    DECLARE_MESSAGE_MAP()

private:
    bool HoldsCapture() const;
    bool PointerIsOver() const;
    bool IsPushed() const { return (GetState() & BST_PUSHED) != 0; }
    BOOL TrackLeave(DWORD flags);
    void PaintFace(CDC& dc, CRect const& rect, UINT state) const;

    CFont m_font;
    std::unique_ptr<LOGFONT> m_logFont;
    BYTE m_pushLike { 0 };
    CPaletteBitmap m_bmpNormal;
    CPaletteBitmap m_bmpPressed;
    CPaletteBitmap m_bmpDisabled;
    CPaletteBitmap m_bmpHover;
    CPaletteBitmap m_bmpFocusH;
    CPaletteBitmap m_bmpFocusV;
    BYTE m_mouseOver { 0 };
    BYTE m_buttonDown { 0 };
    short m_focusOffset { 4 };
    COLORREF m_textColor;
    int m_border { 1 };
    UINT m_textFormat;
    ShadingNoise m_noise { ShadingRandom {} };
};
