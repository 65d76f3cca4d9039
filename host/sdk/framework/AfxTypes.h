// The window framework's value types: integers, handles, colours and the point, size and rectangle
// classes, with the window system's own numbers so that values pass through unchanged.
#pragma once

#include "host/sdk/WinTypes.h"

#include <cstdint>

using BOOL = int;
#ifndef TRUE
// Guarded because another header may already define it. Any non-zero BOOL counts as true, so test
// for non-zero, not for equality with this.
#    define TRUE 1
#endif
#ifndef FALSE
#    define FALSE 0
#endif
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using TCHAR = char;
using LPCTSTR = char const*;
using LPTSTR = char*;

// Opaque handles: each stands for one core object and only the facade looks inside.
using HDC = struct HDC__*;
using HBITMAP = struct HBITMAP__*;
using HFONT = struct HFONT__*;
using HBRUSH = struct HBRUSH__*;
using HICON = struct HICON__*;

// 0x00BBGGRR, as the window system packs colours.
using COLORREF = DWORD;
// Each byte is widened before its shift, so no bits are lost: RGB(255, 128, 0) gives 0x000080FF.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16); }
// The narrowing to a byte drops the other parts, so no mask is needed.
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE(c >> 8); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE(c >> 16); }

constexpr WORD LOWORD(std::uintptr_t v) { return WORD(v & 0xFFFF); }
// The mask matters where the parameter has 64 bits; the bits above the low 32 are ignored.
constexpr WORD HIWORD(std::uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }
// Narrowing to WORD first keeps a negative low part from filling the high one: (-5, 20) packs to
// 0x0014FFFB.
constexpr LPARAM MAKELPARAM(int low, int high) { return LPARAM((DWORD(WORD(high)) << 16) | WORD(low)); }
constexpr WPARAM MAKEWPARAM(int low, int high) { return WPARAM((DWORD(WORD(high)) << 16) | WORD(low)); }
// The signed 16-bit step restores negative coordinates: 0xFFFB becomes -5, where LOWORD alone
// would give 65531. Such values occur while a window holds the capture and the pointer is left of
// it.
constexpr int GET_X_LPARAM(LPARAM l) { return std::int16_t(LOWORD(std::uintptr_t(l))); }
constexpr int GET_Y_LPARAM(LPARAM l) { return std::int16_t(HIWORD(std::uintptr_t(l))); }

struct POINT {
    LONG x { 0 };
    LONG y { 0 };
};

struct SIZE {
    LONG cx { 0 };
    LONG cy { 0 };
};

// Right and bottom are exclusive.
struct RECT {
    LONG left { 0 };
    LONG top { 0 };
    LONG right { 0 };
    LONG bottom { 0 };
};
using LPRECT = RECT*;
using LPCRECT = RECT const*;

// Adds no data and no virtual functions, so a CPoint can be passed wherever a POINT or a pointer
// to one is wanted.
class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int px, int py) : POINT { px, py } { }
    CPoint(POINT p) : POINT(p) { }
    // A point packed as a message's parameter: x in the low, y in the high 16 bits.
    explicit CPoint(LPARAM packed) : POINT { GET_X_LPARAM(packed), GET_Y_LPARAM(packed) } { }
    void Offset(int dx, int dy) { x += dx; y += dy; }
    CPoint operator+(CPoint o) const { return { x + o.x, y + o.y }; }
    CPoint operator-(CPoint o) const { return { x - o.x, y - o.y }; }
    bool operator==(CPoint const& o) const { return x == o.x && y == o.y; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int w, int h) : SIZE { w, h } { }
    bool operator==(CSize const& o) const { return cx == o.cx && cy == o.cy; }
};

// Edges are kept as given and never sorted, so an inverted rectangle has a negative width or
// height.
class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) : RECT { l, t, r, b } { }
    CRect(RECT r) : RECT(r) { }
    // Position (10, 20) with size (30, 40) gives the edges 10, 20, 40, 60.
    CRect(CPoint topLeft, CSize size) : RECT { topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy } { }

    // The right edge is exclusive, so the plain difference is the width: 10 to 40 is 30 pixels.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return { Width(), Height() }; }
    CPoint TopLeft() const { return { left, top }; }
    CPoint BottomRight() const { return { right, bottom }; }
    // Division truncates toward zero: edges 0 and 5 give 2, while -5 and 0 give -2.
    CPoint CenterPoint() const { return { (left + right) / 2, (top + bottom) / 2 }; }
    // Inverted rectangles count as empty too.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    // With edges 0 and 10, 9 is inside and 10 is not, so of two rectangles that share an edge only
    // one holds a point on it.
    BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // Moves both opposite edges, so the width grows by twice dx. Deflating by more than half the
    // size inverts the rectangle, as nothing is clamped.
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { left += l; top += t; right -= r; bottom -= b; }
    // The pointer refers to this object itself, so a function that writes through it changes the
    // rectangle.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
    bool operator==(CRect const& o) const { return left == o.left && top == o.top && right == o.right && bottom == o.bottom; }
};
