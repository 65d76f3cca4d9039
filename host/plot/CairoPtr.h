// Owning handles for the cairo and pango objects a plot creates.
#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace plot {

// unique_ptr calls a release only for a non-null pointer. This one gives up a single reference;
// the surface lives on while others hold it.
struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
    // A context keeps its own reference to its target surface, so the two handles may be released
    // in either order.
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct FontOptionsRelease {
    void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};
// Takes gpointer, so it fits any GObject type.
struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
// A font description is not a GObject and needs pango's own free function.
struct FontDescriptionRelease {
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;
using FontOptions = std::unique_ptr<cairo_font_options_t, FontOptionsRelease>;
using PangoLayoutPtr = std::unique_ptr<PangoLayout, GObjectRelease>;
using FontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionRelease>;

}
