// Which installed font family draws the texts of a text style.
#pragma once

#include <string_view>

namespace plot {

// Found through fontconfig; both are installed with the host.
constexpr std::string_view song_family = "AR PL UMing CN";
constexpr std::string_view sans_family = "WenQuanYi Zen Hei";

// Song faces (SimSun, NSimSun, FangSong, STSong, 宋体, 仿宋, ...) print in a Ming face;
// every other font, the stroke fonts of the drawing program included, in a plain sans face.
std::string_view font_family_for_style(std::string_view font_file, std::string_view big_font_file);

}
