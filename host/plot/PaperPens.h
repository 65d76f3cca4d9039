// The pens of a plot: an entity's resolved colour index and lineweight as a colour and a width
// in pixels on white paper.
#pragma once

#include "host/db/Header.h"
#include "host/plot/Canvas.h"
#include "host/plot/PlotOptions.h"

namespace plot {

// Lineweights are millimetres of the sheet at the plot's scale: the drawing's units ($INSUNITS,
// millimetres where it names none) times the picture's pixels per unit. A Default lineweight is
// the drawing's $LWDEFAULT, else 0.25 mm. Every line is at least one pixel wide.
class PaperPens {
public:
    PaperPens(PlotStyle style, db::Header const& header, double pixels_per_unit);

    // A colour index 1..255 (ByLayer and ByBlock resolved before).
    Rgb colour(int index) const;
    // A lineweight in hundredths of a millimetre or Default (ByLayer and ByBlock resolved
    // before), with the geometric width of a polyline segment in pixels, of which the wider wins.
    Pen pen(Rgb rgb, int lineweight, double geometric_pixels = 0) const;

private:
    PlotStyle m_style;
    int m_default_lineweight;
    double m_pixels_per_millimetre;
};

}
