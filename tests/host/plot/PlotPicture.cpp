// Pictures are read through cairo's own PNG reader, so a test sees the file a user would get.
#include "PlotPicture.h"

#include "host/base/Verify.h"

#include <gtest/gtest.h>

namespace plot::testing {

Sketch::Sketch()
    : m_database(db::Database::create_new())
{
}

db::LayerRecord& Sketch::layer(std::string const& name, int colour)
{
    // An existing layer is reused, but its colour is set again below. A second call that leaves
    // the colour out therefore turns the layer back to 7.
    db::LayerRecord* layer = m_database->layers().find(name);
    if (!layer)
        layer = m_database->add_record(m_database->layers(), std::make_unique<db::LayerRecord>(name)).release_value();
    VERIFY(!layer->set_colour(colour).is_error());
    return *layer;
}

db::BlockRecord& Sketch::block(std::string const& name, base::Point2 origin)
{
    // Adds a record without looking for the name first, unlike layer(), so a test asks for each
    // block once and keeps the reference.
    db::BlockRecord* block = m_database->add_record(m_database->blocks(), std::make_unique<db::BlockRecord>(name)).release_value();
    block->set_origin(base::Point3(origin));
    return *block;
}

Picture::Picture(std::string const& path)
    : m_surface(cairo_image_surface_create_from_png(path.c_str()))
{
    // cairo reports a missing or broken file through the surface's status and not through a null
    // pointer, so a bad path is caught here.
    VERIFY(cairo_surface_status(m_surface.get()) == CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(m_surface.get());
}

int Picture::width() const { return cairo_image_surface_get_width(m_surface.get()); }
int Picture::height() const { return cairo_image_surface_get_height(m_surface.get()); }

Rgb Picture::at(int x, int y) const
{
    VERIFY(x >= 0 && y >= 0 && x < width() && y < height());
    // Rows are stride bytes apart, which may be more than four times the width.
    unsigned char const* row = cairo_image_surface_get_data(m_surface.get()) + y * cairo_image_surface_get_stride(m_surface.get());
    std::uint32_t const pixel = reinterpret_cast<std::uint32_t const*>(row)[x];
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the casts cut off the rest.
    // 0xFFFF8000 gives (255, 128, 0).
    return { static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel) };
}

bool Picture::has_ink(int x0, int y0, int x1, int y1) const
{
    // The rectangle is clipped to the picture, so it may reach past the edges where at() would
    // stop the test. An empty one has no ink.
    for (int y = std::max(0, y0); y < std::min(height(), y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) {
            if (at(x, y) != Rgb { 255, 255, 255 })
                return true;
        }
    }
    return false;
}

// TempDir() ends in a separator, so the name can follow directly.
std::string output_path(std::string const& name) { return ::testing::TempDir() + name; }

}
