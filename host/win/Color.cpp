// The classic scheme's system colours.
#include "host/win/Color.h"

namespace win {

// Maps each system colour index to a fixed RGB value through one switch, where indexes of the same
// colour share a case, so changing one of them alone means splitting its case.
Color system_color(SystemColor index)
{
    switch (index) {
    case SystemColor::Desktop:
        return { 58, 110, 165 };
    case SystemColor::ActiveCaption:
    case SystemColor::Highlight:
        return { 10, 36, 106 };
    case SystemColor::InactiveCaption:
    case SystemColor::ButtonShadow:
    case SystemColor::GrayText:
        return { 128, 128, 128 };
    case SystemColor::Window:
    case SystemColor::CaptionText:
    case SystemColor::HighlightText:
    case SystemColor::ButtonHighlight:
        return { 255, 255, 255 };
    case SystemColor::WindowFrame:
    case SystemColor::WindowText:
    case SystemColor::ButtonText:
        return { 0, 0, 0 };
    case SystemColor::ButtonFace:
    case SystemColor::ButtonLight:
    case SystemColor::InactiveCaptionText:
        return { 212, 208, 200 };
    case SystemColor::ButtonDarkShadow:
        return { 64, 64, 64 };
    case SystemColor::GradientActiveCaption:
        return { 166, 202, 240 };
    }
    // Reached by numbers converted to SystemColor that no case names, such as 4; a new enumerator
    // needs its own case or it ends here.
    return {};
}

}
