// Device contexts over the window layer's contexts and blits.
#include "host/sdk/framework/CDC.h"

#include "host/sdk/framework/ColorConversion.h"
#include "host/sdk/framework/WindowHandles.h"
#include "host/sdk/WindowServices.h"
#include "host/win/DeviceContext.h"
#include "host/win/WindowSystem.h"

#include <algorithm>
#include <vector>

namespace {

// Turns the framework's drawing calls into calls on a win::DeviceContext, converting colours,
// rectangles and modes on the way. The context is either borrowed through the constructor or owned
// after CreateCompatibleDC; m_dc points at it in both cases, and while it is null the calls draw
// nothing and return 0, null or FALSE. Selection keeps track of framework objects, with two member
// objects standing for the bitmap and font the context began with.
std::optional<win::Edge> core_edge(UINT edge)
{
    switch (edge) {
    case EDGE_RAISED:
        return win::Edge::Raised;
    case EDGE_SUNKEN:
        return win::Edge::Sunken;
    case EDGE_ETCHED:
        return win::Edge::Etched;
    default:
        return std::nullopt;
    }
}

// Above 8 bits no palette is read, whatever biClrUsed says. At or below that, a count of 0 becomes
// 1 << depth: 16 entries for 4 bits, 256 for 8.
int palette_size(BITMAPINFOHEADER const& header)
{
    if (header.biBitCount > 8)
        return 0;
    return header.biClrUsed ? int(header.biClrUsed) : 1 << header.biBitCount;
}

}

CDC::CDC() = default;

CDC::CDC(win::DeviceContext* borrowed)
    : m_dc(borrowed)
{
}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*)
{
    // An object that already paints through a context, borrowed or owned, keeps it; DeleteDC has
    // to release an owned one before another can be made.
    if (m_dc)
        return FALSE;
    // Memory contexts start with the default GUI font, whatever the other context has selected.
    auto* services = sdk::WindowServices::running();
    if (!services)
        return FALSE;
    m_owned = std::make_unique<win::DeviceContext>(win::DeviceContext::memory(services->windows().default_gui_font()));
    m_dc = m_owned.get();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // A borrowed context leaves m_owned empty, so it is refused here and stays in place for its
    // lender.
    if (!m_owned)
        return FALSE;
    m_owned.reset();
    m_dc = nullptr;
    // With the selections null again, a context created later stores its own originals at its
    // first SelectObject.
    m_selectedBitmap = nullptr;
    m_selectedFont = nullptr;
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!m_dc)
        return nullptr;
    // A bitmap object that holds no picture counts like null and brings the original back.
    CBitmap* const wanted = bitmap && bitmap->Picture() ? bitmap : &m_originalBitmap;
    CBitmap* const previous = m_selectedBitmap ? m_selectedBitmap : &m_originalBitmap;
    auto replaced = m_dc->select_bitmap(wanted->Picture());
    // Only the first selection takes out the context's own bitmap, so only then is the replaced
    // picture stored as the original. Doing it on later calls would overwrite the original with
    // the picture of some caller's bitmap.
    if (!m_selectedBitmap)
        m_originalBitmap.SetPicture(std::move(replaced));
    // This is a plain pointer that the next call hands back as the previous selection, so the
    // caller's object has to outlive its time in the context.
    m_selectedBitmap = wanted;
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!m_dc)
        return nullptr;
    // Follows the same steps as the bitmap overload but with its own original and selection, so
    // bitmap and font can be restored in either order.
    CFont* const wanted = font && font->CoreFont() ? font : &m_originalFont;
    CFont* const previous = m_selectedFont ? m_selectedFont : &m_originalFont;
    auto replaced = m_dc->select_font(wanted->CoreFont());
    if (!m_selectedFont)
        m_originalFont.SetCoreFont(std::move(replaced));
    m_selectedFont = wanted;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return m_dc ? colorref_of(m_dc->set_text_color(core_color(color))) : 0;
}

COLORREF CDC::GetTextColor() const
{
    return m_dc ? colorref_of(m_dc->text_color()) : 0;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return m_dc ? colorref_of(m_dc->set_background_color(core_color(color))) : 0;
}

int CDC::SetBkMode(int mode)
{
    // The check comes before the cast, so the core context receives just the two known modes; the
    // cast relies on win::BackgroundMode using the same numbers as the framework's constants.
    if (!m_dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return int(m_dc->set_background_mode(win::BackgroundMode(mode)));
}

int CDC::SetStretchBltMode(int mode)
{
    // The range test takes the stretch modes as consecutive numbers from BLACKONWHITE to HALFTONE.
    if (!m_dc || mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return int(m_dc->set_stretch_mode(win::StretchMode(mode)));
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return m_dc ? colorref_of(m_dc->pixel({ x, y })) : 0;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (!m_dc)
        return 0;
    m_dc->set_pixel({ x, y }, core_color(color));
    // This is the colour asked for, not one read back from the context.
    return color;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (m_dc && rect)
        m_dc->fill_rect(sdk::core_rect(*rect), core_color(color));
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color)
{
    // Right and bottom lie just outside the area: x 10 with width 5 gives right 15, and column 14
    // is the last one filled.
    RECT const rect { x, y, x + width, y + height };
    FillSolidRect(&rect, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!m_dc || !rect)
        return;
    int const w = rect->right - rect->left;
    int const h = rect->bottom - rect->top;
    // The top and left strips stop one pixel short, which leaves the top right and bottom left
    // corners to the second colour. For a rectangle 0, 0, 10, 6 the top strip covers x 0 to 8, and
    // the right strip covers y 0 to 5 at x 9.
    FillSolidRect(rect->left, rect->top, w - 1, 1, topLeft);
    FillSolidRect(rect->left, rect->top, 1, h - 1, topLeft);
    FillSolidRect(rect->right - 1, rect->top, 1, h, bottomRight);
    FillSolidRect(rect->left, rect->bottom - 1, w, 1, bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    auto const kind = core_edge(edge);
    // BF_RECT combines the bits of the four sides, so the comparison demands all of them; a
    // request for fewer sides draws nothing and returns FALSE.
    if (!m_dc || !rect || !kind || (flags & BF_RECT) != BF_RECT)
        return FALSE;
    m_dc->draw_edge(sdk::core_rect(*rect), *kind);
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (m_dc && rect)
        m_dc->draw_focus_rect(sdk::core_rect(*rect));
}

int CDC::DrawText(CString const& text, LPRECT rect, UINT format)
{
    return m_dc && rect ? m_dc->draw_text(text.Text(), sdk::core_rect(*rect), format) : 0;
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
{
    // The view measures the text up to its terminator before the count is applied, so the text
    // must be terminated even when a count is given. A count past the end takes what there is, and
    // null text is treated as empty.
    std::string_view const all = text ? text : "";
    return DrawText(CString(count < 0 ? all : all.substr(0, std::size_t(count))), rect, format);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    if (!m_dc || !source || !source->m_dc || rop != SRCCOPY)
        return FALSE;
    m_dc->blit({ x, y }, { width, height }, *source->m_dc, { sourceX, sourceY });
    return TRUE;
}

int CDC::StretchDIBits(int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
    void const* bits, BITMAPINFO const* info, UINT usage, DWORD rop)
{
    if (!m_dc || !bits || !info || usage != DIB_RGB_COLORS || rop != SRCCOPY)
        return 0;
    BITMAPINFOHEADER const& header = info->bmiHeader;
    std::vector<win::PaletteEntry> palette(std::size_t(palette_size(header)));
    // The palette continues in memory past the single declared bmiColors entry, so the caller has
    // to supply as many entries as palette_size reports.
    std::transform(info->bmiColors, info->bmiColors + palette.size(), palette.begin(), [](RGBQUAD q) {
        return win::PaletteEntry { q.rgbBlue, q.rgbGreen, q.rgbRed, q.rgbReserved };
    });
    int const rows = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    // The bits pointer carries no length, so the size of the view is worked out from the header;
    // the caller's memory must hold that many bytes.
    std::size_t const bytes = std::size_t(win::DibView::stride(header.biWidth, header.biBitCount)) * std::size_t(rows);
    win::DibView const view { header.biWidth, header.biHeight, header.biBitCount, palette,
        { static_cast<std::uint8_t const*>(bits), bytes } };
    auto const drawn = m_dc->stretch_dib(win::IntRect::from_size({ x, y }, { width, height }),
        win::IntRect::from_size({ sourceX, sourceY }, { sourceWidth, sourceHeight }), view);
    // The count is capped by the bitmap's own rows: asking for 50 rows of a bitmap with 32 reports
    // 32.
    return drawn.is_error() ? 0 : std::min(sourceHeight, rows);
}
