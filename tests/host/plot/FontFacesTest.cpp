// Which font family prints a text style: Song faces by file or face name, in any case, else sans.
#include "host/plot/FontFaces.h"

#include <gtest/gtest.h>

using namespace plot;
using base::sans_family;
using base::song_family;

TEST(FontFaces, SongFacesPrintInMingAndTheRestInSans)
{
    struct Case {
        char const* font_file;
        char const* big_font_file;
        std::string_view family;
    };
    Case const cases[] = {
        { "simsun.ttc", "", song_family },
        { "SimSun", "", song_family },
        { "NSimSun", "", song_family },
        { "FangSong_GB2312.ttf", "", song_family },
        { "宋体", "", song_family },
        { "txt.shx", "gbcbig.shx", sans_family },
        { "simhei.ttf", "", sans_family },
        { "", "", sans_family },
        { "romans.shx", "hzfs_song.shx", song_family },
    };
    for (auto const& c : cases)
        EXPECT_EQ(font_family_for_style(c.font_file, c.big_font_file), c.family) << c.font_file << " + " << c.big_font_file;
}
