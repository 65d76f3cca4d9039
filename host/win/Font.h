// Fonts by face, pixel height and weight, drawn with installed fonts that fontconfig finds:
// the Song face maps to a Song-style CJK font, every other face to a CJK sans font.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Rect.h"

#include <memory>
#include <string>
#include <string_view>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;

namespace win {

struct PangoContextDeleter {
    void operator()(PangoContext*) const;
};
struct PangoDescriptionDeleter {
    void operator()(PangoFontDescription*) const;
};

struct FontDescription {
    std::string face;
    // Character (em) height in pixels.
    int height { 12 };
    int weight { 400 };
    bool italic { false };
    bool underline { false };
};

struct FontMetrics {
    int ascent { 0 };
    int descent { 0 };
    int height() const { return ascent + descent; }
    // The rounded mean advance of the Latin letters, as dialog base units measure it.
    int average_char_width { 0 };
};

class Font {
public:
    // Fails when no installed font serves the face.
    static base::ErrorOr<std::shared_ptr<Font const>> create(FontDescription);
    // The face controls and dialogs use when nobody chose one: the Song face at 9 points on a 96 dpi screen.
    static FontDescription default_gui_description() { return { "宋体", 12, 400, false, false }; }

    FontDescription const& description() const { return m_description; }
    // The installed family that draws this font.
    std::string const& family() const { return m_family; }
    FontMetrics const& metrics() const { return m_metrics; }
    // The extent of one line of UTF-8 text.
    IntSize measure(std::string_view text) const;

    PangoContext* pango_context() const { return m_context.get(); }
    PangoFontDescription* pango_description() const { return m_pango.get(); }

private:
    Font(FontDescription, std::string family, PangoContext*, PangoFontDescription*);

    FontDescription m_description;
    std::string m_family;
    std::unique_ptr<PangoContext, PangoContextDeleter> m_context;
    std::unique_ptr<PangoFontDescription, PangoDescriptionDeleter> m_pango;
    FontMetrics m_metrics;
};

// The installed family a face is drawn with.
std::string family_for_face(std::string_view face);

}
