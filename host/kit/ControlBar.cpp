// Dockable control bars.
#include "host/kit/ControlBar.h"

namespace kit {

// The title is stored as the window's text, which the frame's docking errors quote.
ControlBar::ControlBar(win::WindowSystem& system, std::string title, std::uint32_t style, int id)
    : win::Window(system, "ControlBar", style, id)
{
    store_text(std::move(title));
}

}
