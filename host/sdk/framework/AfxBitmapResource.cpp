// Module bitmaps converted to the window layer's and registered in the resource search.
#include "host/sdk/framework/AfxBitmapResource.h"

#include "host/kit/DialogResources.h"
#include "host/rx/Runtime.h"
#include "host/sdk/RuntimeServices.h"
#include "host/sdk/framework/FrameworkServices.h"

#include <algorithm>
#include <cstring>

namespace {

// Dib::create comes first so that a refused size or depth ends the conversion before the palette
// or the pixels are read.
base::ErrorOr<win::Dib> core_bitmap(AFX_BITMAP_RESOURCE const& data)
{
    BITMAPINFOHEADER const& header = data.header;
    // The sign of the height only tells the row order, so it is dropped here: -48 and 48 both make
    // 48 rows.
    auto dib = TRY(win::Dib::create(header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight, header.biBitCount));
    // A count of 0 means the full palette, and the minimum keeps the copy inside it: with 256
    // entries, counts of 0 and 300 both give 256. An empty palette gives 0, so a null palette
    // pointer is then accepted.
    std::size_t const colours = std::min(dib.palette().size(), header.biClrUsed ? std::size_t(header.biClrUsed) : dib.palette().size());
    if (colours && !data.palette)
        return base::Error::from_string("bitmap " + std::to_string(data.id) + " has no palette");
    for (std::size_t i = 0; i < colours; ++i)
        dib.palette()[i] = { data.palette[i].rgbBlue, data.palette[i].rgbGreen, data.palette[i].rgbRed, 0 };
    if (!data.bits)
        return base::Error::from_string("bitmap " + std::to_string(data.id) + " has no pixels");
    auto& pixels = dib.pixels();
    // Whole rows are copied, padding included, so the module's rows must be padded to this same
    // stride.
    int const stride = win::DibView::stride(dib.width(), dib.bits_per_pixel());
    // Stored top-down rows are turned to the bottom-up order the owned bitmap keeps.
    for (int row = 0; row < dib.height(); ++row) {
        // For three rows stored top-down, row 0 of the copy, the bottom one, reads stored row 2.
        int const stored = header.biHeight < 0 ? dib.height() - 1 - row : row;
        std::memcpy(pixels.data() + std::size_t(row) * std::size_t(stride), data.bits + std::size_t(stored) * std::size_t(stride), std::size_t(stride));
    }
    return dib;
}

}

BOOL AfxRegisterBitmap(HINSTANCE instance, AFX_BITMAP_RESOURCE const& bitmap)
{
    auto* runtime = sdk::RuntimeServices::running();
    auto* framework = sdk::FrameworkServices::running();
    if (!runtime || !framework || !instance)
        return FALSE;
    // Conversion precedes any registration, so malformed data leave an earlier bitmap of the same
    // id in place.
    auto converted = core_bitmap(bitmap);
    if (converted.is_error())
        return FALSE;
    // The search is given the framework's kept copy, because the converted bitmap here ends with
    // this call.
    auto const& kept = framework->keep_bitmap(instance, bitmap.id, converted.release_value());
    kit::add_bitmap(runtime->runtime().resources(), instance, bitmap.id, kept);
    return TRUE;
}
