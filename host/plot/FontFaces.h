// Which installed font family draws the texts of a text style.
#pragma once

#include "host/base/FontFaces.h"

namespace plot {

// Song when the font file or the big font file names a Song face, else sans.
std::string_view font_family_for_style(std::string_view font_file, std::string_view big_font_file);

}
