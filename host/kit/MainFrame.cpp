// Docking, placement memory and layout of the main frame's control bars.
#include "host/kit/MainFrame.h"

#include "host/win/Button.h"
#include "host/win/DeviceContext.h"
#include "host/win/WindowSystem.h"

#include <algorithm>
#include <charconv>

namespace kit {

namespace {

// Arranges the docked bars around the drawing area and keeps their placements in the user store.
// Docking, showing and destroying a bar each lay the frame out again and go through
// save_placement, which writes only for bars listed in m_remembered. restore_placement puts a bar
// on that list under its name, and destroy_control_bar takes it off.
std::string key_of(std::string const& name) { return "ControlBars\\" + name; }

// Gives nothing when the value is absent, does not start with a number or does not fit an int, so
// callers fall back to their defaults.
std::optional<int> stored_number(rx::RegistryFile const& store, std::string const& key, std::string_view name)
{
    auto const text = store.value(key, name);
    int value = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc {})
        return std::nullopt;
    return value;
}

bool is_single_side(unsigned side)
{
    return side == dock_side::left || side == dock_side::top || side == dock_side::right || side == dock_side::bottom;
}

bool is_vertical(unsigned side) { return side == dock_side::left || side == dock_side::right; }

// How far a rectangle docked on the side reaches into the frame: its width on the left and right, its height on the top and bottom.
int depth_on(unsigned side, win::IntRect r) { return is_vertical(side) ? r.width() : r.height(); }

}

MainFrame::MainFrame(win::WindowSystem& system, std::string title, rx::RegistryFile& user_store)
    : win::Window(system, "MainFrame", win::style::visible | win::style::caption | win::style::system_menu | win::style::clip_children, 0)
    , m_user_store(user_store)
{
    store_text(std::move(title));
    set_frame({ 4, 4 + 18, 4, 4 });
    set_rect({ 0, 0, system.screen_size().width, system.screen_size().height });
    // Sets the drawing area to the whole client area before any bar is docked.
    lay_out();
}

base::ErrorOr<void> MainFrame::dock(ControlBar& bar, unsigned side, win::IntRect size)
{
    // The mask alone would let a combination such as left with top (0x3000) through, and the
    // layout needs exactly one side.
    if (!is_single_side(side) || !(side & m_docking_sides & bar.allowed_sides()))
        return base::Error::from_string("control bar '" + bar.text() + "' cannot dock on side " + std::to_string(side) + " (allowed: bar " + std::to_string(bar.allowed_sides()) + ", frame " + std::to_string(m_docking_sides) + ")");
    bar.m_docked_side = side;
    bool const vertical = is_vertical(side);
    // A docked bar is as wide (or high) as the rectangle asks, and at least as its controls need.
    int extent = depth_on(side, size);
    // For a left dock asked to be 100 wide, a child whose right edge is at 120 makes the bar 125
    // wide.
    for (auto const& child : bar.children())
        extent = std::max(extent, (vertical ? child->rect().right : child->rect().bottom) + 5);
    // Only the depth matters here; lay_out keeps it and stretches the bar along its side.
    bar.set_rect(vertical ? win::IntRect { 0, 0, extent, 0 } : win::IntRect { 0, 0, 0, extent });
    lay_out();
    return save_placement(bar);
}

base::ErrorOr<void> MainFrame::restore_placement(ControlBar& bar, std::string const& name, unsigned default_side)
{
    // Forgetting the bar first keeps the dock call below from saving over the stored placement
    // before it has been fully applied.
    std::erase_if(m_remembered, [&](Remembered const& r) { return r.bar == &bar; });
    std::string const key = key_of(name);
    auto const side = stored_number(m_user_store, key, "Side");
    auto const extent = stored_number(m_user_store, key, "Size");
    auto const shown = stored_number(m_user_store, key, "Shown");
    // A stored side counts only if it is a single side that the bar still allows.
    unsigned const chosen = side && is_single_side(unsigned(*side)) && (unsigned(*side) & bar.allowed_sides()) ? unsigned(*side) : default_side;
    int const size = extent.value_or(depth_on(chosen, bar.rect()));
    // The size is passed as both width and height, since dock reads just the one that suits the
    // side.
    TRY(dock(bar, chosen, { 0, 0, size, size }));
    if (shown)
        bar.show(*shown != 0);
    // dock laid the frame out before the stored shown state was applied, so the space is shared
    // out again.
    lay_out();
    m_remembered.push_back({ &bar, name });
    // Writes the placement now in force, so a bar without a stored one gets its defaults saved.
    return save_placement(bar);
}

base::ErrorOr<void> MainFrame::show_control_bar(ControlBar& bar, bool show)
{
    bar.show(show);
    lay_out();
    if (show && on_bar_shown)
        on_bar_shown(bar);
    return save_placement(bar);
}

bool MainFrame::press_bar_button(int id)
{
    for (auto const& child : children()) {
        auto const* bar = dynamic_cast<ControlBar const*>(child.get());
        auto* button = bar && bar->is_visible() ? dynamic_cast<win::Button*>(bar->child_by_id(id)) : nullptr;
        if (button && button->is_visible() && button->is_enabled()) {
            button->click();
            // The search ends with the first match; the children are not walked further after the
            // click has run its handler.
            return true;
        }
    }
    return false;
}

base::ErrorOr<void> MainFrame::destroy_control_bar(ControlBar& bar)
{
    // The placement is read from the bar, so it is saved before the window goes; a failed save is
    // still reported, but does not stop the destruction.
    auto saved = save_placement(bar);
    std::erase_if(m_remembered, [&](Remembered const& r) { return r.bar == &bar; });
    system().destroy_window(bar);
    lay_out();
    return saved;
}

base::ErrorOr<void> MainFrame::save_placement(ControlBar& bar)
{
    auto const remembered = std::find_if(m_remembered.begin(), m_remembered.end(), [&](Remembered const& r) { return r.bar == &bar; });
    if (remembered == m_remembered.end() || !bar.docked_side())
        return {};
    std::string const key = key_of(remembered->name);
    unsigned const side = *bar.docked_side();
    TRY(m_user_store.set_value(key, "Side", std::to_string(side)));
    TRY(m_user_store.set_value(key, "Size", std::to_string(depth_on(side, bar.rect()))));
    return m_user_store.set_value(key, "Shown", bar.is_shown() ? "1" : "0");
}

// Each bar takes its strip from what the earlier children left, so child order decides the
// corners. In an 800 by 600 client area, a top bar 30 high followed by a left bar 100 wide leaves
// the drawing area from (100, 30) to (800, 600), the left bar starting below the top one.
void MainFrame::lay_out()
{
    win::IntRect area = client_rect();
    for (auto const& child : children()) {
        auto* bar = dynamic_cast<ControlBar*>(child.get());
        if (!bar || !bar->docked_side() || !bar->is_shown())
            continue;
        int const w = bar->rect().width(), h = bar->rect().height();
        switch (*bar->docked_side()) {
        case dock_side::left:
            bar->set_rect({ area.left, area.top, area.left + w, area.bottom });
            area.left += w;
            break;
        case dock_side::right:
            bar->set_rect({ area.right - w, area.top, area.right, area.bottom });
            area.right -= w;
            break;
        case dock_side::top:
            bar->set_rect({ area.left, area.top, area.right, area.top + h });
            area.top += h;
            break;
        default:
            bar->set_rect({ area.left, area.bottom - h, area.right, area.bottom });
            area.bottom -= h;
            break;
        }
    }
    m_drawing_area = area;
}

void MainFrame::paint(win::DeviceContext& dc)
{
    // The drawing area is the plotter's; the frame shows it as the dark model space.
    dc.fill_rect(m_drawing_area, { 33, 40, 48 });
}

}
