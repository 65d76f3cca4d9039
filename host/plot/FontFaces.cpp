// Style font names are file names or face names as the drawing stores them, in any letter case.
#include "host/plot/FontFaces.h"

#include "host/base/AsciiCase.h"

#include <array>

namespace plot {

namespace {

bool names_song_face(std::string_view font_name)
{
    // "sun" covers SimSun and NSimSun, "song" FangSong and STSong, "宋" their Chinese names.
    static constexpr std::array<std::string_view, 3> marks { "song", "sun", "宋" };
    std::string const folded = base::ascii_folded(font_name);
    for (auto mark : marks) {
        if (folded.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

}

std::string_view font_family_for_style(std::string_view font_file, std::string_view big_font_file)
{
    return names_song_face(font_file) || names_song_face(big_font_file) ? song_family : sans_family;
}

}
