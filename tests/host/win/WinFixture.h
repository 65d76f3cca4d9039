// Test fixtures of the window layer: a window system and a parent that records the notifications it gets.
#pragma once

#include "host/win/WindowSystem.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace win::testing {

struct Notification {
    int id;
    unsigned code;
    bool operator==(Notification const&) const = default;
};

// A top-level window on the screen that records every command notification of its children.
class RecordingParent : public Window {
public:
    RecordingParent(WindowSystem& system)
        : Window(system, "Recorder", style::visible, 0)
    {
        set_rect({ 0, 0, 400, 300 });
    }
    LResult default_procedure(Message const& m) override
    {
        if (m.id == msg::command)
            notifications.push_back({ command_control_id(m.wparam), command_code(m.wparam) });
        return Window::default_procedure(m);
    }
    std::vector<Notification> take() { return std::exchange(notifications, {}); }
    std::vector<Notification> notifications;
};

inline std::unique_ptr<WindowSystem> make_system()
{
    auto system = WindowSystem::create();
    EXPECT_FALSE(system.is_error());
    return system.release_value();
}

inline void dispatch_all(WindowSystem& system)
{
    while (auto next = system.take_next())
        next->target->send(next->message);
}

inline IntPoint center_of(Window const& w) { return w.client_to_screen(w.client_rect().center()); }

inline void click_at(WindowSystem& system, IntPoint p)
{
    system.move_mouse(p);
    system.press_left(p);
    system.release_left(p);
    dispatch_all(system);
}

}
