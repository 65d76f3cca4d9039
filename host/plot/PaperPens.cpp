// Widths of one pixel or less draw as Canvas hairlines, which stay crisp on pixel centres.
#include "host/plot/PaperPens.h"

#include "host/db/Entity.h"
#include "host/db/HeaderValues.h"

#include <algorithm>

namespace plot {

namespace {

constexpr int standard_default_lineweight = 25;

// $INSUNITS codes of lengths; unitless drawings and the rest count as millimetres, as the
// frames are drawn.
double millimetres_per_unit(int insertion_units)
{
    switch (insertion_units) {
    case 1:
        return 25.4;
    case 2:
        return 304.8;
    case 5:
        return 10;
    case 6:
        return 1000;
    default:
        return 1;
    }
}

int default_lineweight(db::Header const& header)
{
    auto const lineweight = db::header_integer(header, "$LWDEFAULT", 370);
    return lineweight && *lineweight >= 0 && db::is_valid_lineweight(*lineweight) ? *lineweight : standard_default_lineweight;
}

}

PaperPens::PaperPens(PlotStyle style, db::Header const& header, double pixels_per_unit)
    : m_style(style)
    , m_default_lineweight(default_lineweight(header))
    , m_pixels_per_millimetre(pixels_per_unit / millimetres_per_unit(header.insertion_units))
{
}

Rgb PaperPens::colour(int index) const
{
    return m_style == PlotStyle::Monochrome ? Rgb { 0, 0, 0 } : paper_rgb(index);
}

Pen PaperPens::pen(Rgb rgb, int lineweight, double geometric_pixels) const
{
    int const hundredths = lineweight >= 0 ? lineweight : m_default_lineweight;
    double const pixels = std::max(hundredths / 100.0 * m_pixels_per_millimetre, geometric_pixels);
    return { rgb, pixels > 1 ? pixels : 0 };
}

}
