// A text style names a font file and a big font file; either may name the Song face.
#include "host/plot/FontFaces.h"

namespace plot {

std::string_view font_family_for_style(std::string_view font_file, std::string_view big_font_file)
{
    auto const family = base::font_family_for(font_file);
    return family == base::song_family ? family : base::font_family_for(big_font_file);
}

}
