// The shaded push button: shading, painting and the pointer's states.
#include "module/ui/ShadedPushButton.h"

#include "host/sdk/framework/AfxWin.h"
#include "host/sdk/framework/CDC.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kFaceNameBytes = sizeof(LOGFONT::lfFaceName) - 1;

// The face name cut to the bytes a font description holds, never inside a UTF-8 sequence.
std::size_t FaceNameLength(char const* faceName)
{
    std::size_t length = std::min(std::strlen(faceName), kFaceNameBytes);
    if (length < std::strlen(faceName))
        while (length > 0 && (static_cast<unsigned char>(faceName[length]) & 0xC0) == 0x80)
            --length;
    return length;
}

UINT CaptionAlignment(UINT style)
{
    // BS_CENTER is the left and right bits together, so the mask isolates both; neither bit or
    // both mean centred.
    switch (style & BS_CENTER) {
    case BS_LEFT:
        return DT_LEFT;
    case BS_RIGHT:
        return DT_RIGHT;
    default:
        return DT_CENTER;
    }
}

bool IsPushButtonStyle(UINT style)
{
    UINT const low = style & 0xFF;
    // The low bits hold the button type. Types 0 and 1, the plain and default push buttons, pass,
    // as do 2 and 4; 3 (automatic check box), 7 (group box) and 9 (automatic radio button) do not.
    return (low & 3) != 3 && (low & 9) != 9;
}

// Draw fails on an empty bitmap, for example before ApplyShading has run; the plain system button
// colour then stands in.
void DrawFace(CDC& dc, CPaletteBitmap const& face, int offset, CRect const& rect)
{
    if (!face.Draw(&dc, offset, offset))
        dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
}

}

BEGIN_MESSAGE_MAP(CShadedPushButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CShadedPushButton::CShadedPushButton()
    : m_textColor(GetSysColor(COLOR_BTNTEXT))
    , m_textFormat(DT_CENTER | DT_SINGLELINE | DT_VCENTER)
{
}

CShadedPushButton::~CShadedPushButton() = default;

void CShadedPushButton::PreSubclassWindow()
{
    // The style must be read before BS_OWNERDRAW is added below: that sets type bits 0x0B, which
    // IsPushButtonStyle would reject for every button.
    UINT const style = GetButtonStyle();
    m_pushLike = (style & BS_PUSHLIKE) ? 1 : 0;
    m_textFormat = CaptionAlignment(style) | DT_SINGLELINE | DT_VCENTER;
    if (IsPushButtonStyle(style))
        m_pushLike = 1;
    // With no border, PaintFace draws no edges and does not shift the pressed face.
    if (!m_pushLike)
        m_border = 0;
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

void CShadedPushButton::ApplyShading(UINT style, BYTE granularity, UINT highlight, UINT colouring, COLORREF colour)
{
    if (!m_hWnd)
        return;
    CRect window;
    GetWindowRect(&window);
    int const w = window.Width();
    int const h = window.Height();
    // Sized to the frame that PaintFace draws: an 80 by 24 button with offset 4 gets a horizontal
    // line of 71 pixels and a vertical one of 16. The lower limit of 1 keeps tiny buttons from
    // asking for a negative size.
    m_bmpFocusH.Create(std::max(w - 2 * m_focusOffset - 1, 1), 1, 8);
    m_bmpFocusV.Create(1, std::max(h - 2 * m_focusOffset, 1), 8);
    m_bmpNormal.Create(w, h, 8);
    for (CPaletteBitmap* bitmap : { &m_bmpFocusH, &m_bmpFocusV, &m_bmpNormal })
        SetShadingPalette(*bitmap, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT));
    // Pixels are palette indices, so a face is recoloured through its palette alone. Blending
    // before the copies below lets the other faces inherit the colouring.
    m_bmpNormal.BlendPalette(colour, colouring);
    SetFocusDots(m_bmpFocusH);
    SetFocusDots(m_bmpFocusV);
    FillShadingPattern(m_bmpNormal, style, granularity, m_noise);
    // Copied before the highlight is blended in, so the disabled face never shows it.
    m_bmpDisabled.CopyFrom(m_bmpNormal);
    m_bmpHover.CopyFrom(m_bmpNormal);
    m_bmpHover.BlendPalette(GetSysColor(COLOR_HIGHLIGHT), highlight);
    m_bmpPressed.CopyFrom(m_bmpHover);
}

BOOL CShadedPushButton::SetTextFont(LPCTSTR faceName, LONG height, LONG weight, BYTE italic, BYTE underline)
{
    if (!m_logFont)
        m_logFont = std::make_unique<LOGFONT>();
    *m_logFont = LOGFONT {};
    char const* face = faceName ? faceName : "";
    // The terminating zero is not copied; it comes from the structure having just been cleared.
    std::memcpy(m_logFont->lfFaceName, face, FaceNameLength(face));
    m_logFont->lfHeight = height;
    m_logFont->lfWeight = weight;
    m_logFont->lfItalic = italic;
    m_logFont->lfUnderline = underline;
    // The old font has to go first, since the same object takes the new handle. If creation fails
    // the object stays empty, which DrawItem checks for.
    m_font.DeleteObject();
    return m_font.CreateFontIndirect(m_logFont.get());
}

bool CShadedPushButton::HoldsCapture() const
{
    CWnd const* capture = GetCapture();
    // Handles are compared, not object addresses, because the framework may return a temporary
    // wrapper for the same window.
    return capture && m_hWnd && capture->m_hWnd == m_hWnd;
}

bool CShadedPushButton::PointerIsOver() const
{
    POINT pointer;
    if (!GetCursorPos(&pointer))
        return false;
    CWnd const* under = WindowFromPoint(pointer);
    // A window lying over the button makes this false even when the pointer is within the button's
    // rectangle.
    return under && under->m_hWnd == m_hWnd;
}

BOOL CShadedPushButton::TrackLeave(DWORD flags)
{
    TRACKMOUSEEVENT request;
    request.dwFlags = flags;
    request.hwndTrack = m_hWnd;
    request.dwHoverTime = 0;
    return _TrackMouseEvent(&request);
}

void CShadedPushButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    // While held, the pushed look follows the pointer; changing it repaints, so this paint is moot.
    if (m_buttonDown && HoldsCapture()) {
        bool const over = PointerIsOver();
        if (over != IsPushed()) {
            SetState(over);
            return;
        }
    }
    CDC* target = CDC::FromHandle(item->hDC);
    CRect const rect(0, 0, item->rcItem.right - item->rcItem.left, item->rcItem.bottom - item->rcItem.top);
    CDC memory;
    CBitmap picture;
    // The picture is composed off screen and copied in one step, so its layers do not flicker.
    if (!target || !memory.CreateCompatibleDC(target) || !picture.CreateCompatibleBitmap(target, rect.Width(), rect.Height()))
        return;
    CBitmap* previousBitmap = memory.SelectObject(&picture);
    memory.SetBkMode(TRANSPARENT);
    CFont* font = m_font.GetSafeHandle() ? &m_font : CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    CFont* previousFont = font ? memory.SelectObject(font) : nullptr;
    PaintFace(memory, rect, item->itemState);
    if (font)
        memory.SelectObject(previousFont);
    target->BitBlt(0, 0, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    // The picture is destroyed before the memory context, and a bitmap still selected into a
    // context cannot be deleted, so it is deselected here.
    memory.SelectObject(previousBitmap);
}

void CShadedPushButton::PaintFace(CDC& dc, CRect const& rect, UINT state) const
{
    CRect text = rect;
    // Keeps the caption two pixels inside the focus frame: 4 + 2 = 6 on each side.
    text.DeflateRect(m_focusOffset + 2, 0, m_focusOffset + 2, 0);
    CString caption;
    GetWindowText(caption);
    CRect edge = rect;
    // Disabled outranks the other states and returns early, so no focus frame is drawn.
    if (state & ODS_DISABLED) {
        DrawFace(dc, m_bmpDisabled, 0, rect);
        if (m_border)
            dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
        // An engraved caption: a highlight line under the grey text.
        dc.SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.DrawText(caption, &text, m_textFormat);
        // The grey text goes one pixel up and left, leaving the highlight visible below and to the
        // right.
        text.OffsetRect(-1, -1);
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        dc.DrawText(caption, &text, m_textFormat);
        return;
    }
    if (state & ODS_SELECTED) {
        // The face moves with the border width; the sunken edge, drawn later, covers the strip
        // left bare at the top and left.
        DrawFace(dc, m_bmpPressed, m_border, rect);
        if (m_pushLike)
            text.OffsetRect(1, 1);
        if (m_border)
            dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
    } else {
        DrawFace(dc, m_mouseOver && m_bmpHover.IsValid() ? m_bmpHover : m_bmpNormal, 0, rect);
        // The default button gets a second edge: sunken outside, raised one pixel further in.
        if (m_border && (state & ODS_DEFAULT)) {
            dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
            edge.DeflateRect(1, 1);
            dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
        } else if (m_border) {
            dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
        }
    }
    if ((state & ODS_FOCUS) && m_focusOffset > 0) {
        CRect focus = rect;
        focus.DeflateRect(m_focusOffset, m_focusOffset);
        // The lines start one pixel in from the corners, matching the lengths chosen in
        // ApplyShading.
        m_bmpFocusH.Draw(&dc, focus.left + 1, focus.top);
        m_bmpFocusH.Draw(&dc, focus.left + 1, focus.bottom);
        m_bmpFocusV.Draw(&dc, focus.left, focus.top + 1);
        m_bmpFocusV.Draw(&dc, focus.right, focus.top + 1);
    }
    dc.SetTextColor(m_textColor);
    dc.DrawText(caption, &text, m_textFormat);
}

BOOL CShadedPushButton::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased; DrawItem covers the whole button, and erasing first would
    // flicker.
    return TRUE;
}

void CShadedPushButton::OnMouseMove(UINT flags, CPoint point)
{
    // While the button is held, only the pushed look follows the pointer; hover tracking is left
    // alone.
    if (m_buttonDown && HoldsCapture()) {
        bool const over = PointerIsOver();
        if (over != IsPushed()) {
            SetState(over);
            Invalidate();
        }
    } else if (!m_mouseOver && TrackLeave(TME_LEAVE)) {
        // Set only once leave tracking is granted, since OnMouseLeave is what clears it again. A
        // request serves for one leave, so the next entry asks anew.
        m_mouseOver = 1;
        Invalidate();
    }
    CButton::OnMouseMove(flags, point);
}

void CShadedPushButton::OnMouseLeave()
{
    m_mouseOver = 0;
    Invalidate();
}

void CShadedPushButton::OnLButtonDown(UINT flags, CPoint point)
{
    // A press ends the hover state and withdraws the pending leave request; the first move after
    // release starts it again.
    if (m_mouseOver && TrackLeave(TME_CANCEL | TME_LEAVE))
        m_mouseOver = 0;
    CButton::OnLButtonDown(flags, point);
    // Set after the base handler, so paints made during that call do not enter the
    // pointer-following branch of DrawItem.
    m_buttonDown = 1;
}

void CShadedPushButton::OnLButtonUp(UINT flags, CPoint point)
{
    // Cleared before the base handler, so paints during the release are no longer redirected by
    // the pointer's position.
    m_buttonDown = 0;
    CButton::OnLButtonUp(flags, point);
}

// A fast second click is a second press, not a double click.
void CShadedPushButton::OnLButtonDblClk(UINT flags, CPoint point)
{
    SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CShadedPushButton::OnKillFocus(CWnd* newFocus)
{
    // Losing the focus during a press abandons it: capture is released and the flag cleared, so
    // later moves count as hovering again.
    if (HoldsCapture()) {
        ReleaseCapture();
        m_buttonDown = 0;
    }
    CButton::OnKillFocus(newFocus);
}
