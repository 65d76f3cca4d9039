// Module dialog templates and bitmaps converted to the window layer's and registered in the resource search.
#include "host/sdk/framework/AfxResources.h"

#include "host/kit/DialogResources.h"
#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"
#include "host/sdk/framework/FrameworkServices.h"

#include <algorithm>
#include <cstring>

namespace {

// Maps by name, so the order of the two enumerations may differ. A new kind needs a case here.
win::ControlKind core_kind(AfxControlKind kind)
{
    switch (kind) {
    case AfxControlKind::Button:
        return win::ControlKind::Button;
    case AfxControlKind::Edit:
        return win::ControlKind::Edit;
    case AfxControlKind::Static:
        return win::ControlKind::Static;
    case AfxControlKind::ListBox:
        return win::ControlKind::ListBox;
    case AfxControlKind::ComboBox:
        return win::ControlKind::ComboBox;
    }
    // Reached only by a value that matches no enumerator, such as a number cast to the type.
    VERIFY_NOT_REACHED();
}

// Expects items to be readable for itemCount entries; AfxRegisterDialogTemplate checks that before
// calling.
win::DialogTemplate core_template(AFX_DIALOG_TEMPLATE const& data)
{
    win::DialogTemplate t;
    t.id = data.id;
    t.caption = data.caption ? data.caption : "";
    t.rect = { data.x, data.y, data.cx, data.cy };
    // A null face or a size of 0 or less leaves the template's own default for that part.
    if (data.fontFace)
        t.font_face = data.fontFace;
    if (data.fontPoints > 0)
        t.font_points = data.fontPoints;
    t.style = data.style;
    for (int i = 0; i < data.itemCount; ++i) {
        AFX_DIALOG_ITEM const& item = data.items[i];
        // Only the bitmap's id is recorded at this step, with no lookup, and a null text becomes
        // an empty one.
        t.items.push_back({ item.id, core_kind(item.kind), item.text ? item.text : "", { item.x, item.y, item.cx, item.cy }, item.style, item.bitmap });
    }
    return t;
}

// Returns an owned bitmap or an error, and reads the module's arrays only during the call.
base::ErrorOr<win::Dib> core_bitmap(AFX_BITMAP_RESOURCE const& data)
{
    BITMAPINFOHEADER const& header = data.header;
    auto dib = TRY(win::Dib::create(header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight, header.biBitCount));
    // biClrUsed may be smaller than the palette: 10 of 16 entries copies 10 and leaves the other
    // six as create made them. A larger count is cut to the palette's size.
    std::size_t const colours = std::min(dib.palette().size(), header.biClrUsed ? std::size_t(header.biClrUsed) : dib.palette().size());
    if (colours && !data.palette)
        return base::Error::from_string("bitmap " + std::to_string(data.id) + " has no palette");
    // The parts are given in the order blue, green, red, with the fourth byte set to 0 whatever
    // the module stored.
    for (std::size_t i = 0; i < colours; ++i)
        dib.palette()[i] = { data.palette[i].rgbBlue, data.palette[i].rgbGreen, data.palette[i].rgbRed, 0 };
    if (!data.bits)
        return base::Error::from_string("bitmap " + std::to_string(data.id) + " has no pixels");
    auto& pixels = dib.pixels();
    int const stride = win::DibView::stride(dib.width(), dib.bits_per_pixel());
    // Stored top-down rows are turned to the bottom-up order the owned bitmap keeps.
    for (int row = 0; row < dib.height(); ++row) {
        // Only the source row is mirrored: at height 4, rows 0, 1, 2, 3 read stored rows 3, 2, 1,
        // 0 when the header's height is negative.
        int const stored = header.biHeight < 0 ? dib.height() - 1 - row : row;
        std::memcpy(pixels.data() + std::size_t(row) * std::size_t(stride), data.bits + std::size_t(stored) * std::size_t(stride), std::size_t(stride));
    }
    return dib;
}

}

BOOL AfxRegisterDialogTemplate(HINSTANCE instance, AFX_DIALOG_TEMPLATE const& dialogTemplate)
{
    auto* runtime = sdk::RuntimeServices::running();
    auto* framework = sdk::FrameworkServices::running();
    // A null item array is accepted when the count is 0, which makes a dialog without controls; a
    // negative count is refused.
    if (!runtime || !framework || !instance || dialogTemplate.itemCount < 0 || (dialogTemplate.itemCount && !dialogTemplate.items))
        return FALSE;
    // The search is handed the framework's kept template, not the temporary, which ends with this
    // statement.
    auto const& kept = framework->keep_template(instance, core_template(dialogTemplate));
    kit::add_dialog_template(runtime->runtime().resources(), instance, kept);
    return TRUE;
}

// The instance is part of the registration, so a null one is refused along with the case that no
// host runs.
BOOL AfxRegisterBitmap(HINSTANCE instance, AFX_BITMAP_RESOURCE const& bitmap)
{
    auto* runtime = sdk::RuntimeServices::running();
    auto* framework = sdk::FrameworkServices::running();
    if (!runtime || !framework || !instance)
        return FALSE;
    auto converted = core_bitmap(bitmap);
    if (converted.is_error())
        return FALSE;
    // Reached only after a successful conversion, so a failed call changes nothing that was
    // registered before.
    auto const& kept = framework->keep_bitmap(instance, bitmap.id, converted.release_value());
    kit::add_bitmap(runtime->runtime().resources(), instance, bitmap.id, kept);
    return TRUE;
}
