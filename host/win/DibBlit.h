// Blits of device-independent bitmaps into the canvas, one to one or stretched.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Canvas.h"
#include "host/win/Dib.h"

namespace win {

// How a shrinking blit merges the source pixels that fall on one target pixel; enlarging repeats pixels in every mode.
enum class StretchMode {
    BlackOnWhite = 1, // bitwise AND: dark pixels survive
    WhiteOnBlack = 2, // bitwise OR: light pixels survive
    ColorOnColor = 3, // the first source pixel wins, the others are dropped
    Halftone = 4,     // the average of the source pixels
};

// Copies the source rectangle of the bitmap (y from its top) into target on the canvas, scaled to fit,
// painting only inside clip. Source parts outside the bitmap are left out. Fails on an invalid bitmap.
base::ErrorOr<void> stretch_dib(Canvas&, IntRect clip, IntRect target, IntRect source, DibView const&, StretchMode);

}
