// cairo draws both formats: an image surface for PNG, an SVG surface for SVG, through one painter.
#include "host/plot/Plot.h"

#include "host/base/AtomicFile.h"
#include "host/db/Database.h"
#include "host/plot/CairoPtr.h"
#include "host/plot/Canvas.h"
#include "host/plot/EntityPainter.h"
#include "host/plot/PaperPens.h"
#include "host/plot/PictureFrame.h"
#include "host/plot/TextPainter.h"

#include <cairo-svg.h>

#include <optional>

namespace plot {

namespace {

// Where cairo's stream writers put their bytes; the first failure is kept and reported.
struct FileSink {
    base::AtomicFile file;
    std::optional<base::Error> error;

    // cairo can carry only a status back through its own calls, so the full error stays in the
    // sink for finish() to report. The closure must be the FileSink that was passed along with
    // this function.
    static cairo_status_t write(void* closure, unsigned char const* data, unsigned int length)
    {
        auto& sink = *static_cast<FileSink*>(closure);
        auto written = sink.file.write({ reinterpret_cast<char const*>(data), length });
        if (written.is_error()) {
            sink.error = written.release_error();
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }
};

base::Error cairo_failure(std::string const& path, cairo_status_t status)
{
    return base::Error::from_string("cannot plot to " + path + ": " + cairo_status_to_string(status));
}

PictureFrame frame_for(db::Database const& database, PlotOptions const& options)
{
    // An empty window counts as none given, since PictureFrame::fit verifies that its region is
    // not empty.
    if (options.window && !options.window->box.is_empty())
        return PictureFrame::fit(options.window->box, options.window->twist, options.size);
    return PictureFrame::fit(db::zoom_extents(database), 0, options.size);
}

base::ErrorOr<void> paint(db::Database const& database, cairo_surface_t* surface, PictureFrame const& frame, PlotStyle style, std::string const& path)
{
    CairoContext context { cairo_create(surface) };
    // The sheet is painted white before any entity, because an RGB24 surface starts out black and
    // the pens' colours are made for white paper.
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    TextPainter texts = TRY(TextPainter::create(context.get()));
    Canvas canvas(context.get(), frame.width, frame.height);
    PaperPens const pens(style, database.header(), frame.scale);
    // paint_model_space flushes the canvas before it returns, so the status read next covers the
    // gathered strokes too. A cairo context keeps its first error and ignores later drawing, which
    // makes one check at the end enough.
    EntityPainter(canvas, texts, pens, frame.to_pixels).paint_model_space(database);
    if (cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS)
        return cairo_failure(path, status);
    return {};
}

// The sink's error comes first because it names the cause, where cairo knows only that a write
// failed. The commit is reached only when both are clear.
base::ErrorOr<void> finish(FileSink& sink, cairo_status_t status, std::string const& path)
{
    if (sink.error)
        return base::Error::from_string("cannot plot to " + path + ": " + sink.error->message());
    if (status != CAIRO_STATUS_SUCCESS)
        return cairo_failure(path, status);
    return sink.file.commit();
}

}

base::ErrorOr<void> plot_to_png(db::Database const& database, std::string const& path, PlotOptions const& options)
{
    PictureFrame const frame = frame_for(database, options);
    CairoSurface surface { cairo_image_surface_create(CAIRO_FORMAT_RGB24, frame.width, frame.height) };
    if (cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        return cairo_failure(path, status);
    // Painting comes before the file is created, so a failed painting does not involve the target
    // path at all.
    TRY(paint(database, surface.get(), frame, options.style, path));
    FileSink sink { TRY(base::AtomicFile::create(path)), std::nullopt };
    cairo_status_t const status = cairo_surface_write_to_png_stream(surface.get(), &FileSink::write, &sink);
    return finish(sink, status, path);
}

base::ErrorOr<void> plot_to_svg(db::Database const& database, std::string const& path, PlotOptions const& options)
{
    PictureFrame const frame = frame_for(database, options);
    // Must be declared before the surface and so outlive it: cairo may write to the sink while
    // painting, on finishing, and still when the surface is destroyed after an early return.
    FileSink sink { TRY(base::AtomicFile::create(path)), std::nullopt };
    CairoSurface surface { cairo_svg_surface_create_for_stream(&FileSink::write, &sink, frame.width, frame.height) };
    if (cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        return cairo_failure(path, status);
    // Makes the document's size count in pixels, as the frame does, and not in points.
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    TRY(paint(database, surface.get(), frame, options.style, path));
    // Finishing sends the rest of the document through the sink, so it has to precede both the
    // status check and the commit in finish().
    cairo_surface_finish(surface.get());
    return finish(sink, cairo_surface_status(surface.get()), path);
}

}
