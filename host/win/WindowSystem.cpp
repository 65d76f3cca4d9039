// Window tree, focus, capture, leave tracking, the queue and pointer input routing.
#include "host/win/WindowSystem.h"

#include <algorithm>

namespace win {

// Owns the top-level windows and turns pointer and key input into queued messages. Input calls
// pick a target, convert the point to its client coordinates and post, and the messages wait until
// take_next hands them out; focus and capture changes instead send theirs at once. Focus, capture,
// tracking, the moving window and queue entries are plain pointers that own nothing, so
// destroy_window has forget clear them before it frees a window.
base::ErrorOr<std::unique_ptr<WindowSystem>> WindowSystem::create(IntSize screen)
{
    auto font = TRY(Font::create(Font::default_gui_description()));
    return std::unique_ptr<WindowSystem>(new WindowSystem(screen, std::move(font)));
}

WindowSystem::WindowSystem(IntSize screen, std::shared_ptr<Font const> font)
    : m_screen(screen)
    , m_default_gui_font(std::move(font))
{
}

void WindowSystem::adopt(Window* parent, std::unique_ptr<Window> window)
{
    window->m_parent = parent;
    (parent ? parent->m_children : m_top_level).push_back(std::move(window));
}

void WindowSystem::forget(Window& window)
{
    // Descendants are freed along with their parent, so references to them must go as well.
    for (auto const& child : window.children())
        forget(*child);
    std::erase_if(m_queue, [&](QueuedMessage const& q) { return q.target == &window; });
    if (m_focus == &window)
        m_focus = nullptr;
    if (m_capture == &window)
        m_capture = nullptr;
    if (m_tracking == &window)
        m_tracking = nullptr;
    if (m_moving == &window)
        m_moving = nullptr;
}

void WindowSystem::destroy_window(Window& window)
{
    // Parents hear of the destruction before their children, while the whole tree still exists.
    auto send_destroy = [](auto& self, Window& w) -> void {
        w.send(msg::destroy);
        for (auto const& child : w.children())
            self(self, *child);
    };
    send_destroy(send_destroy, window);
    // This follows the destroy messages because their handlers may still post messages or take the
    // focus.
    forget(window);
    auto& siblings = window.parent() ? window.parent()->m_children : m_top_level;
    std::erase_if(siblings, [&](auto const& w) { return w.get() == &window; });
}

std::vector<Window*> WindowSystem::top_level_windows() const
{
    std::vector<Window*> windows;
    for (auto const& w : m_top_level)
        windows.push_back(w.get());
    return windows;
}

void WindowSystem::set_focus(Window* window)
{
    if (window && !window->is_enabled())
        return;
    if (window == m_focus)
        return;
    // The focus changes before either message goes out, so handlers that ask for it see the new
    // window.
    Window* const old = std::exchange(m_focus, window);
    if (old)
        old->send(msg::kill_focus, WParam(window));
    // The old window may have moved the focus on while it lost it.
    if (window && m_focus == window)
        window->send(msg::set_focus, WParam(old));
}

Window* WindowSystem::set_capture(Window& window)
{
    Window* const old = std::exchange(m_capture, &window);
    if (old && old != &window)
        old->send(msg::capture_changed, 0, LParam(&window));
    return old;
}

void WindowSystem::release_capture()
{
    // The capture is already null when the old holder is told, so a handler that releases it again
    // causes no second message.
    if (Window* const old = std::exchange(m_capture, nullptr))
        old->send(msg::capture_changed, 0, 0);
}

bool WindowSystem::track_mouse_leave(Window& window)
{
    if (window_from_point(m_cursor) != &window)
        return false;
    // One request is held at a time; a new one replaces that of another window.
    m_tracking = &window;
    return true;
}

bool WindowSystem::cancel_mouse_leave(Window& window)
{
    if (m_tracking != &window)
        return false;
    m_tracking = nullptr;
    return true;
}

Window* WindowSystem::window_from_point(IntPoint screen) const
{
    auto deepest = [&](auto& self, Window& w) -> Window* {
        // The newest child is on top, as later windows cover earlier ones.
        for (auto it = w.children().rbegin(); it != w.children().rend(); ++it) {
            Window& child = **it;
            if (!child.is_shown() || !child.screen_rect().contains(screen))
                continue;
            if (!child.is_enabled() || child.is_transparent_to_mouse())
                continue;
            // The first child that qualifies settles the search, with no return to siblings
            // beneath it.
            return self(self, child);
        }
        return &w;
    };
    for (auto it = m_top_level.rbegin(); it != m_top_level.rend(); ++it) {
        Window& w = **it;
        // The topmost shown window at the point decides: if it is disabled the result is null, not
        // the window it covers.
        if (w.is_shown() && w.screen_rect().contains(screen))
            return w.is_enabled() ? deepest(deepest, w) : nullptr;
    }
    return nullptr;
}

Window* WindowSystem::mouse_target(IntPoint screen) const { return m_capture ? m_capture : window_from_point(screen); }

void WindowSystem::post_mouse(std::uint32_t id, IntPoint screen)
{
    if (Window* target = mouse_target(screen)) {
        // With capture the point may lie outside the target: for a client origin of (100, 100),
        // screen (90, 120) gives (-10, 20).
        IntPoint const p = target->screen_to_client(screen);
        post(*target, { id, 0, pack_point(p.x, p.y) });
    }
}

void WindowSystem::move_mouse(IntPoint screen)
{
    m_cursor = screen;
    if (m_moving) {
        // The offset is taken from the start of the grab, so steps do not add up: a grab at (50,
        // 10) dragged to (60, 15) puts a window from (200, 100) at (210, 105).
        IntPoint const d = screen - m_move_start;
        m_moving->set_rect(m_move_start_rect.translated(d));
        return;
    }
    // Capture is ignored here, so a capturing window also gets its leave message. The exchange
    // makes the request good for one message, queued ahead of the move.
    if (m_tracking && window_from_point(screen) != m_tracking)
        post(*std::exchange(m_tracking, nullptr), { msg::mouse_leave, 0, 0 });
    post_mouse(msg::mouse_move, screen);
}

void WindowSystem::press_left(IntPoint screen)
{
    m_cursor = screen;
    post_mouse(msg::left_button_down, screen);
}

void WindowSystem::release_left(IntPoint screen)
{
    m_cursor = screen;
    // The release that ends a move is used up here and reaches no window.
    if (m_moving) {
        m_moving = nullptr;
        return;
    }
    post_mouse(msg::left_button_up, screen);
}

void WindowSystem::double_click_left(IntPoint screen)
{
    m_cursor = screen;
    post_mouse(msg::left_button_double_click, screen);
}

void WindowSystem::press_key(WParam key)
{
    if (m_focus)
        post(*m_focus, { msg::key_down, key, 0 });
}

void WindowSystem::post(Window& window, Message const& message) { m_queue.push_back({ &window, message }); }

std::optional<QueuedMessage> WindowSystem::take_next()
{
    if (m_queue.empty())
        return std::nullopt;
    QueuedMessage next = m_queue.front();
    m_queue.pop_front();
    return next;
}

void WindowSystem::begin_move(Window& window)
{
    // A grab in a child moves its whole top-level window, whose rectangle is in screen coordinates
    // like the cursor.
    Window* top = &window;
    while (top->parent())
        top = top->parent();
    m_moving = top;
    m_move_start = m_cursor;
    m_move_start_rect = top->rect();
}

}
