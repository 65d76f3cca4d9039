// Drawing objects of the framework: bitmaps (device-dependent pictures a memory DC paints into, or
// loaded from a module's bitmap resource) and fonts by their description.
#pragma once

#include "host/sdk/framework/AfxTypes.h"

#include <memory>

namespace win {
class Canvas;
class Font;
}

// A font's description as the window system fills it: height in pixels (negative: the character
// height, positive: the cell height), weight 400 normal and 700 bold, face name of at most 31 bytes.
struct LOGFONT {
    LONG lfHeight { 0 };
    LONG lfWidth { 0 };
    LONG lfEscapement { 0 };
    LONG lfOrientation { 0 };
    LONG lfWeight { 0 };
    BYTE lfItalic { 0 };
    BYTE lfUnderline { 0 };
    BYTE lfStrikeOut { 0 };
    BYTE lfCharSet { 0 };
    BYTE lfOutPrecision { 0 };
    BYTE lfClipPrecision { 0 };
    BYTE lfQuality { 0 };
    BYTE lfPitchAndFamily { 0 };
    char lfFaceName[32] {};
};

class CBitmap {
public:
    CBitmap() = default;
    ~CBitmap();
    CBitmap(CBitmap const&) = delete;
    CBitmap& operator=(CBitmap const&) = delete;

    // A picture of the size the DC paints, black at first; false for a negative size.
    BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
    // The bitmap resource of that id, looked up as dialogs look theirs up; false when none has it.
    BOOL LoadBitmap(UINT id);
    BOOL DeleteObject();
    HBITMAP GetSafeHandle() const { return m_picture ? reinterpret_cast<HBITMAP>(const_cast<CBitmap*>(this)) : nullptr; }
    operator HBITMAP() const { return GetSafeHandle(); }
    static CBitmap* FromHandle(HBITMAP handle) { return reinterpret_cast<CBitmap*>(handle); }
    CSize GetSize() const;

    // For the framework.
    std::shared_ptr<win::Canvas> const& Picture() const { return m_picture; }
    void SetPicture(std::shared_ptr<win::Canvas> picture) { m_picture = std::move(picture); }

private:
    std::shared_ptr<win::Canvas> m_picture;
};

class CFont {
public:
    CFont() = default;
    ~CFont();
    CFont(CFont const&) = delete;
    CFont& operator=(CFont const&) = delete;

    // False when no installed font serves the face.
    BOOL CreateFontIndirect(LOGFONT const* description);
    BOOL DeleteObject();
    HFONT GetSafeHandle() const { return m_font ? reinterpret_cast<HFONT>(const_cast<CFont*>(this)) : nullptr; }
    operator HFONT() const { return GetSafeHandle(); }
    static CFont* FromHandle(HFONT handle) { return reinterpret_cast<CFont*>(handle); }

    // For the framework.
    std::shared_ptr<win::Font const> const& CoreFont() const { return m_font; }
    void SetCoreFont(std::shared_ptr<win::Font const> font) { m_font = std::move(font); }

private:
    std::shared_ptr<win::Font const> m_font;
};
