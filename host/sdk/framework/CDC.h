// The framework's device context: paints into a window's picture during a paint or draw-item
// message, or, as a memory context, into the bitmap selected into it.
#pragma once

#include "host/sdk/framework/AfxConstants.h"
#include "host/sdk/framework/CGdiObjects.h"
#include "host/sdk/framework/CString.h"

#include <memory>
#include <optional>

namespace win {
class DeviceContext;
}

// Palette entries as bitmap memory stores them: blue, green, red, reserved.
struct RGBQUAD {
    BYTE rgbBlue { 0 };
    BYTE rgbGreen { 0 };
    BYTE rgbRed { 0 };
    BYTE rgbReserved { 0 };
};

// A device-independent bitmap's header: a positive height stores rows bottom-up; biClrUsed 0
// means the full palette of the depth.
struct BITMAPINFOHEADER {
    DWORD biSize { 40 };
    LONG biWidth { 0 };
    LONG biHeight { 0 };
    WORD biPlanes { 1 };
    WORD biBitCount { 0 };
    DWORD biCompression { 0 };
    DWORD biSizeImage { 0 };
    LONG biXPelsPerMeter { 0 };
    LONG biYPelsPerMeter { 0 };
    DWORD biClrUsed { 0 };
    DWORD biClrImportant { 0 };
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// The header followed in memory by its palette.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

class CDC {
public:
    CDC();
    // Paints through the core context for as long as the object lives.
    explicit CDC(win::DeviceContext* borrowed);
    ~CDC();
    CDC(CDC const&) = delete;
    CDC& operator=(CDC const&) = delete;

    // The handle is the object itself.
    HDC GetSafeHdc() const { return m_dc ? reinterpret_cast<HDC>(const_cast<CDC*>(this)) : nullptr; }
    operator HDC() const { return GetSafeHdc(); }
    static CDC* FromHandle(HDC handle) { return reinterpret_cast<CDC*>(handle); }

    // A memory context painting with the other context's font into a 1 x 1 bitmap until one is selected.
    BOOL CreateCompatibleDC(CDC* other);
    BOOL DeleteDC();

    // Return what was selected before; null selects the context's original object again.
    CBitmap* SelectObject(CBitmap* bitmap);
    CFont* SelectObject(CFont* font);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    int SetStretchBltMode(int mode);

    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF color);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);
    // A one-pixel frame: top and left in the first colour, bottom and right in the second.
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    // Raised, sunken and etched edges of the classic look, always on all four sides.
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    void DrawFocusRect(LPCRECT rect);
    // Returns the height of the text drawn.
    int DrawText(CString const& text, LPRECT rect, UINT format);
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);

    // Copies from the source context; only plain copies (SRCCOPY) are supported.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    // Source rows are counted from the bitmap's top (sourceY 0 is its first row in view order).
    // Returns the number of rows drawn, 0 on a bad bitmap.
    int StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
        void const* bits, BITMAPINFO const* info, UINT usage, DWORD rop);

    win::DeviceContext* CoreContext() const { return m_dc; }

private:
    std::unique_ptr<win::DeviceContext> m_owned;
    win::DeviceContext* m_dc { nullptr };
    CBitmap m_originalBitmap;
    CFont m_originalFont;
    CBitmap* m_selectedBitmap { nullptr };
    CFont* m_selectedFont { nullptr };
};
