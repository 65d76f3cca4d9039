// Font faces resolved through fontconfig and measured with pango.
#include "host/win/Font.h"

#include "host/base/FontFaces.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>


namespace win {

namespace {

// Fontconfig answers a request for an unknown family with the nearest substitute, so getting a
// match proves nothing. The family counts as installed only if the matched font carries exactly
// this name, case included.
base::ErrorOr<void> require_installed(std::string const& family)
{
    struct PatternDeleter {
        void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    };
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcNameParse(reinterpret_cast<FcChar8 const*>(family.c_str())));
    // FcFontMatch expects a pattern that has been through both substitution steps, so they have to
    // come first.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* found = nullptr;
    // A font can list several family names, for instance one per language, so each is compared. A
    // null match skips the loop and ends in the error below.
    for (int i = 0; match && FcPatternGetString(match.get(), FC_FAMILY, i, &found) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<char const*>(found))
            return {};
    }
    return base::Error::from_string("the font family '" + family + "' is not installed (fontconfig finds no match)");
}

}

std::string family_for_face(std::string_view face)
{
    return std::string(base::font_family_for(face));
}

// The checks that can fail run before any pango object exists, so the early returns have nothing
// to release.
base::ErrorOr<std::shared_ptr<Font const>> Font::create(FontDescription description)
{
    if (description.height <= 0)
        return base::Error::from_string("font height " + std::to_string(description.height) + " for face '" + description.face + "' is not positive");
    std::string family = family_for_face(description.face);
    TRY(require_installed(family));
    PangoFontDescription* pango = pango_font_description_new();
    pango_font_description_set_family(pango, family.c_str());
    // Absolute sizes are in pango units, not points: a height of 12 pixels is passed as 12 * 1024
    // = 12288.
    pango_font_description_set_absolute_size(pango, description.height * PANGO_SCALE);
    pango_font_description_set_weight(pango, PangoWeight(std::clamp(description.weight, 100, 1000)));
    pango_font_description_set_style(pango, description.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // The font map is pango's shared default and must not be released here. The new context is
    // ours, and the Font takes it over.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Font const>(new Font(std::move(description), std::move(family), context, pango));
}

// Takes ownership of context and pango. The body calls measure, which reads both members, so they
// must be initialised before it runs.
Font::Font(FontDescription description, std::string family, PangoContext* context, PangoFontDescription* pango)
    : m_description(std::move(description))
    , m_family(std::move(family))
    , m_context(context)
    , m_pango(pango)
{
    PangoFontMetrics* metrics = pango_context_get_metrics(context, pango, nullptr);
    // Rounding up keeps a fractional ascent or descent from losing its last pixel row.
    m_metrics.ascent = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(metrics));
    m_metrics.descent = PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);
    int const letters_width = measure("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").width;
    // Dividing the width of 52 letters by 26 gives twice the mean, and adding 1 before halving
    // rounds it: 340 / 26 = 13, (13 + 1) / 2 = 7.
    m_metrics.average_char_width = (letters_width / 26 + 1) / 2;
}

void PangoContextDeleter::operator()(PangoContext* context) const { g_object_unref(context); }
void PangoDescriptionDeleter::operator()(PangoFontDescription* description) const { pango_font_description_free(description); }

IntSize Font::measure(std::string_view text) const
{
    PangoLayout* layout = pango_layout_new(m_context.get());
    pango_layout_set_font_description(layout, m_pango.get());
    // The length is passed explicitly because a string_view need not end in a null byte.
    pango_layout_set_text(layout, text.data(), int(text.size()));
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    return { width, height };
}

}
