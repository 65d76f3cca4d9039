// Bitmaps and fonts over the window layer's canvas and fonts.
#include "host/sdk/framework/CGdiObjects.h"

#include "host/kit/DialogResources.h"
#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"
#include "host/win/Canvas.h"
#include "host/win/Font.h"

#include <cstdlib>
#include <cstring>

// Wraps the window layer's canvases and fonts in objects that hold them by shared pointer.
// Creating and loading build the new picture or font first and replace the member only on success,
// so a failed call leaves the earlier one in place. DeleteObject gives up this object's reference
// alone, and another holder keeps the picture or font alive.
CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    auto canvas = win::Canvas::create({ width, height });
    if (canvas.is_error())
        return FALSE;
    m_picture = std::make_shared<win::Canvas>(canvas.release_value());
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    auto* services = sdk::RuntimeServices::running();
    win::Dib const* dib = services ? kit::find_bitmap(services->runtime().resources(), int(id)) : nullptr;
    if (!dib)
        return FALSE;
    auto screen = win::screen_bitmap(dib->view());
    if (screen.is_error())
        return FALSE;
    // The object gets a canvas copy-constructed from the one screen_bitmap returned, instead of
    // sharing that one.
    m_picture = std::make_shared<win::Canvas>(*screen.value());
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    // Records whether there was anything to release, so a second call in a row returns FALSE.
    bool const had = m_picture != nullptr;
    m_picture.reset();
    return had;
}

CSize CBitmap::GetSize() const
{
    return m_picture ? CSize(m_picture->width(), m_picture->height()) : CSize();
}

CFont::~CFont() = default;

BOOL CFont::CreateFontIndirect(LOGFONT const* description)
{
    if (!description)
        return FALSE;
    win::FontDescription wanted;
    // A name that fills the whole field has no terminator, so the length is bounded by the field's
    // size.
    wanted.face = std::string(description->lfFaceName, strnlen(description->lfFaceName, sizeof description->lfFaceName));
    // Zero asks for the default height, as the window system reads it.
    wanted.height = description->lfHeight == 0 ? win::Font::default_gui_description().height : std::abs(description->lfHeight);
    // Weight 0 states no preference and becomes 400, the normal weight.
    wanted.weight = description->lfWeight == 0 ? 400 : description->lfWeight;
    wanted.italic = description->lfItalic != 0;
    wanted.underline = description->lfUnderline != 0;
    auto font = win::Font::create(std::move(wanted));
    if (font.is_error())
        return FALSE;
    m_font = font.release_value();
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    bool const had = m_font != nullptr;
    m_font.reset();
    return had;
}
