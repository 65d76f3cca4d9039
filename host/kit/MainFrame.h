// The host's main frame: the top-level window that owns dialogs and holds the docked control bars
// around the drawing area, with bar placements remembered in the per-user store.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/kit/ControlBar.h"
#include "host/rx/RegistryFile.h"

#include <functional>
#include <string>
#include <vector>

namespace kit {

class MainFrame : public win::Window {
public:
    MainFrame(win::WindowSystem&, std::string title, rx::RegistryFile& user_store);

    // The sides bars may dock on; all four until restricted.
    void enable_docking(unsigned sides) { m_docking_sides = sides & dock_side::any; }
    // Docks the bar on a side that both the frame and the bar allow, the rectangle giving its
    // size (a width for the left and right, a height for the top and bottom); the bar becomes a
    // child of the frame. Fails, saying which side, when the side is not allowed.
    base::ErrorOr<void> dock(ControlBar&, unsigned side, win::IntRect size);
    // Applies the placement saved under the bar's name (side, size, shown); without one the bar
    // is docked on the default side. From then on the bar's placement is saved whenever it changes.
    base::ErrorOr<void> restore_placement(ControlBar&, std::string const& name, unsigned default_side);
    // Shows or hides the bar and lays the frame out again; a hidden bar keeps its place.
    base::ErrorOr<void> show_control_bar(ControlBar&, bool show);
    // Called each time show_control_bar shows a bar, once the frame is laid out around it.
    std::function<void(ControlBar&)> on_bar_shown;
    // Saves the bar's placement if it has a name, then destroys it.
    base::ErrorOr<void> destroy_control_bar(ControlBar&);

    // Clicks the enabled push button of that id on a shown bar, as a person's click does; false
    // when no shown bar has one.
    bool press_bar_button(int id);

    // What the docked, shown bars leave of the client area.
    win::IntRect drawing_area() const { return m_drawing_area; }

protected:
    void paint(win::DeviceContext&) override;

private:
    struct Remembered {
        ControlBar* bar;
        std::string name;
    };
    void lay_out();
    base::ErrorOr<void> save_placement(ControlBar&);

    rx::RegistryFile& m_user_store;
    unsigned m_docking_sides { dock_side::any };
    std::vector<Remembered> m_remembered;
    win::IntRect m_drawing_area;
};

}
