// Which installed font family draws a font a drawing or a dialog names.
#pragma once

#include <string_view>

namespace base {

// Found through fontconfig; both are installed with the host.
constexpr std::string_view song_family = "AR PL UMing CN";
constexpr std::string_view sans_family = "WenQuanYi Zen Hei";

// Song faces (SimSun, NSimSun, FangSong, STSong, 宋体, 仿宋, ...) by face or file name, in any
// letter case, draw in a Ming face; every other font, stroke fonts included, in a plain sans face.
std::string_view font_family_for(std::string_view font_name);

}
