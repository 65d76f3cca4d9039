// Font names are file names or face names as drawings and dialogs store them, in any letter case.
#include "host/base/FontFaces.h"

#include "host/base/AsciiCase.h"

#include <array>

namespace base {

namespace {

bool names_song_face(std::string_view font_name)
{
    // "sun" covers SimSun and NSimSun, "song" FangSong and STSong, "宋" their Chinese names.
    static constexpr std::array<std::string_view, 3> marks { "song", "sun", "宋" };
    std::string const folded = ascii_folded(font_name);
    for (auto mark : marks) {
        if (folded.find(mark) != std::string::npos)
            return true;
    }
    return false;
}

}

std::string_view font_family_for(std::string_view font_name)
{
    return names_song_face(font_name) ? song_family : sans_family;
}

}
