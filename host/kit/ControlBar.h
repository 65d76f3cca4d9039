// Dockable control bars: child windows of the host's main frame that dock on its sides.
#pragma once

#include "host/win/Window.h"

#include <optional>

namespace kit {

// Docking sides; the values are the framework's alignment flags.
namespace dock_side {
constexpr unsigned left = 0x1000;
constexpr unsigned top = 0x2000;
constexpr unsigned right = 0x4000;
constexpr unsigned bottom = 0x8000;
constexpr unsigned any = 0xF000;
}

class ControlBar : public win::Window {
public:
    ControlBar(win::WindowSystem&, std::string title, std::uint32_t style, int id);

    // The sides the bar may dock on; none until docking is enabled.
    void enable_docking(unsigned sides) { m_allowed_sides = sides & dock_side::any; }
    unsigned allowed_sides() const { return m_allowed_sides; }
    // The side it is docked on, or nothing while it floats.
    std::optional<unsigned> docked_side() const { return m_docked_side; }

private:
    friend class MainFrame;

    unsigned m_allowed_sides { 0 };
    std::optional<unsigned> m_docked_side;
};

}
