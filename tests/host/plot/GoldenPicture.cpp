// References change only when asked for, so a changed picture shows up in review as a changed file.
#include "GoldenPicture.h"

#include "PlotPicture.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace plot::testing {

namespace {

// Keeps the folder and drops just the last extension, so guide/plan.png with ".diff.png" gives
// guide/plan.diff.png.
std::string beside(std::string const& reference_path, std::string_view suffix)
{
    std::filesystem::path path(reference_path);
    return (path.parent_path() / path.stem()).string() + std::string(suffix);
}

void write_difference(Picture const& actual, Picture const& reference, std::string const& path)
{
    // The difference takes the actual picture's size, so an actual pixel beyond the reference's
    // edge counts as different.
    CairoSurface surface { cairo_image_surface_create(CAIRO_FORMAT_RGB24, actual.width(), actual.height()) };
    auto* data = cairo_image_surface_get_data(surface.get());
    int const stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < actual.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < actual.width(); ++x) {
            // The bounds come before the pixel comparison because at() verifies its coordinates
            // and would stop the test on a smaller reference.
            bool const same = x < reference.width() && y < reference.height() && actual.at(x, y) == reference.at(x, y);
            row[x] = same ? 0xFFFFFF : 0xFF0000;
        }
    }
    // The pixels were written straight into memory, and cairo has to be told so before it uses the
    // surface again.
    cairo_surface_mark_dirty(surface.get());
    cairo_surface_write_to_png(surface.get(), path.c_str());
}

}

bool matches_reference(std::string const& actual_path, std::string const& reference_path)
{
    // The variable's presence decides, so even an empty value replaces the reference. This returns
    // before either picture is decoded.
    if (std::getenv("TESSORA_UPDATE_PICTURES")) {
        std::filesystem::copy_file(actual_path, reference_path, std::filesystem::copy_options::overwrite_existing);
        return true;
    }
    std::string const out_path = beside(reference_path, ".out.png");
    std::string const diff_path = beside(reference_path, ".diff.png");
    Picture const actual(actual_path);
    // A missing reference fails the comparison but leaves the .out.png to look at. There is
    // nothing to compare with, so no .diff.png is written.
    if (!std::filesystem::exists(reference_path)) {
        std::filesystem::copy_file(actual_path, out_path, std::filesystem::copy_options::overwrite_existing);
        return false;
    }
    Picture const reference(reference_path);
    // Unequal sizes skip the loops altogether, which keeps both at() calls within their pictures;
    // the first differing pixel ends both loops.
    bool same = actual.width() == reference.width() && actual.height() == reference.height();
    for (int y = 0; same && y < actual.height(); ++y) {
        for (int x = 0; same && x < actual.width(); ++x)
            same = actual.at(x, y) == reference.at(x, y);
    }
    if (same) {
        // Leftovers of an earlier mismatch go away once the pictures agree. Removing a file that
        // does not exist is no error.
        std::filesystem::remove(out_path);
        std::filesystem::remove(diff_path);
        return true;
    }
    std::filesystem::copy_file(actual_path, out_path, std::filesystem::copy_options::overwrite_existing);
    write_difference(actual, reference, diff_path);
    return false;
}

}
