// The window system: the tree of top-level windows, focus, mouse capture, leave tracking, the
// pointer, the message queue, and input as a person gives it. One per host, on the main thread.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Font.h"
#include "host/win/Window.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace win {

struct QueuedMessage {
    Window* target { nullptr };
    Message message;
};

class WindowSystem {
public:
    static base::ErrorOr<std::unique_ptr<WindowSystem>> create(IntSize screen = { 1280, 1024 });

    IntSize screen_size() const { return m_screen; }
    std::shared_ptr<Font const> const& default_gui_font() const { return m_default_gui_font; }

    // Creates a window as the newest child of parent (a top-level window when null) and sends it the create message.
    template<typename T, typename... Args>
    T& create_window(Window* parent, Args&&... args)
    {
        auto window = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *window;
        adopt(parent, std::move(window));
        created.send(msg::create);
        return created;
    }
    // Sends the destroy message to the window and its descendants, drops their queued messages,
    // focus, capture and tracking, and frees them.
    void destroy_window(Window&);
    // Oldest first; the last visible one is on top.
    std::vector<Window*> top_level_windows() const;

    Window* focus() const { return m_focus; }
    // Sends kill-focus to the old and set-focus to the new window; a disabled window takes no
    // focus (a hidden one does, so that a dialog can choose its focus before it is shown).
    void set_focus(Window*);
    Window* capture() const { return m_capture; }
    // Returns the window that held the capture before.
    Window* set_capture(Window&);
    void release_capture();
    // Requests a mouse-leave message when the pointer leaves the window; false when it is not over it.
    bool track_mouse_leave(Window&);
    // Cancels a pending request; false when the window had none.
    bool cancel_mouse_leave(Window&);

    IntPoint cursor() const { return m_cursor; }
    // The deepest visible, enabled window under the screen point that takes mouse input.
    Window* window_from_point(IntPoint screen) const;

    // Input: the messages a person's pointer and keyboard produce, queued in order. Buttons act
    // where they are given without a movement of their own, so a click is a move, a press and a release.
    void move_mouse(IntPoint screen);
    void press_left(IntPoint screen);
    void release_left(IntPoint screen);
    void double_click_left(IntPoint screen);
    void press_key(WParam key);

    void post(Window&, Message const&);
    std::optional<QueuedMessage> take_next();

    // The window manager's move loop: a caption grab moves the window with the pointer until release.
    void begin_move(Window&);
    bool is_moving() const { return m_moving != nullptr; }

private:
    WindowSystem(IntSize screen, std::shared_ptr<Font const> font);
    void adopt(Window* parent, std::unique_ptr<Window>);
    void forget(Window&);
    void post_mouse(std::uint32_t id, IntPoint screen);
    Window* mouse_target(IntPoint screen) const;

    IntSize m_screen;
    std::shared_ptr<Font const> m_default_gui_font;
    std::vector<std::unique_ptr<Window>> m_top_level;
    std::deque<QueuedMessage> m_queue;
    Window* m_focus { nullptr };
    Window* m_capture { nullptr };
    Window* m_tracking { nullptr };
    Window* m_moving { nullptr };
    IntPoint m_move_start;
    IntRect m_move_start_rect;
    IntPoint m_cursor;
};

}
