// Canvas to and from PNG through cairo image surfaces that borrow or copy the canvas rows.
#include "host/win/Png.h"

#include <cairo.h>

#include <memory>

namespace win {

namespace {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

}

base::ErrorOr<void> write_png(Canvas const& canvas, std::string const& path)
{
    // Cairo only reads the rows while writing, so lending it the const canvas is safe.
    Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(canvas.data())),
        CAIRO_FORMAT_RGB24, canvas.width(), canvas.height(), canvas.stride_bytes()));
    cairo_status_t const status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        return base::Error::from_string("cannot write PNG " + path + ": " + cairo_status_to_string(status));
    return {};
}

base::ErrorOr<Canvas> read_png(std::string const& path)
{
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    cairo_status_t const status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return base::Error::from_string("cannot read PNG " + path + ": " + cairo_status_to_string(status));
    int const width = cairo_image_surface_get_width(surface.get());
    int const height = cairo_image_surface_get_height(surface.get());
    auto canvas = TRY(Canvas::create({ width, height }));
    cairo_surface_flush(surface.get());
    auto const* rows = cairo_image_surface_get_data(surface.get());
    int const stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        auto const* row = reinterpret_cast<std::uint32_t const*>(rows + std::size_t(y) * stride);
        // Both ARGB32 (premultiplied, so over black as it stands) and RGB24 keep the colour in the low 24 bits.
        for (int x = 0; x < width; ++x)
            canvas.data()[std::size_t(y) * width + x] = row[x] & 0xFFFFFFu;
    }
    return canvas;
}

}
