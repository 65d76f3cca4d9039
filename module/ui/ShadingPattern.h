// The shaded face's palette and pixel indices: the colour ramp from shadow over face to highlight,
// the dotted focus lines and the fill styles 0 to 8, all over 8-bit palette bitmaps.
#pragma once

#include "module/ui/PaletteBitmap.h"

#include <cstdint>
#include <functional>

// Values 0 to 32767, as the C runtime's rand() gives them.
using ShadingNoise = std::function<int()>;

// The pseudo-random sequence the C standard gives as its example, so every run looks the same.
class ShadingRandom {
public:
    int operator()();

private:
    std::uint32_t m_state { 1 };
};

// Entries 0 to 128 run from shadow to face, entries 128 to 255 from one step above the face to
// the highlight (entry 128 is written twice, the second time wins).
void SetShadingPalette(CPaletteBitmap& bitmap, COLORREF shadow, COLORREF face, COLORREF highlight);
// Alternating indices 0 and 255 from the left of a one-row bitmap and from the bottom of a
// one-column one.
void SetFocusDots(CPaletteBitmap& bitmap);
// Fills every pixel with its index for the style; granularity is the noise amplitude and the
// margin kept from both ends of the ramp. Styles above 8 fill as style 0.
void FillShadingPattern(CPaletteBitmap& bitmap, UINT style, BYTE granularity, ShadingNoise const& noise);
