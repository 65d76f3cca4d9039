// Colours of the painter and the system colours of the classic scheme.
#pragma once

#include "host/base/Rgb.h"

namespace win {

using Color = base::Rgb;

// The window system's colour indexes keep their public numbers so that callers may pass them through.
enum class SystemColor {
    Desktop = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Window = 5,
    WindowFrame = 6,
    WindowText = 8,
    CaptionText = 9,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    ButtonDarkShadow = 21,
    ButtonLight = 22,
    GradientActiveCaption = 27,
};

// Colours of the classic scheme; an index the scheme does not define gives black.
Color system_color(SystemColor);

}
