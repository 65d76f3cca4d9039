// The window's state, coordinates and the standard processing that every window class shares.
#include "host/win/Window.h"

#include "host/win/DeviceContext.h"
#include "host/win/WindowSystem.h"

#include <utility>

namespace win {

// Gives windows one message path and one coordinate scheme: send hands a message to the hook when
// one is set and to default_procedure otherwise. enable and show change the style bit before they
// send their message, while set_text leaves storing the text to the message's handler. Rectangles
// are relative to the parent, so screen positions come from a walk up the m_parent chain.
Window::Window(WindowSystem& system, std::string class_name, std::uint32_t style, int id)
    : m_system(system)
    , m_class_name(std::move(class_name))
    , m_style(style)
    , m_id(id)
{
}

Window::~Window() = default;

Window* Window::child_by_id(int id) const
{
    for (auto const& child : m_children) {
        if (child->id() == id)
            return child.get();
    }
    return nullptr;
}

// The message carries the address of this local string, valid only until send returns, so a hook
// that keeps the text must copy it.
void Window::set_text(std::string text) { send(msg::set_text, 0, LParam(&text)); }

IntPoint Window::client_to_screen(IntPoint p) const
{
    // For a frameless child at (10, 20) in a top-level window at (100, 50) with frame left 3 and
    // top 22, client point (1, 1) becomes (11, 21), then (114, 93).
    IntPoint const here = p + m_rect.top_left() + m_frame.top_left();
    return m_parent ? m_parent->client_to_screen(here) : here;
}

IntPoint Window::screen_to_client(IntPoint p) const
{
    IntPoint const origin = client_to_screen({ 0, 0 });
    return p - origin;
}

IntRect Window::screen_rect() const
{
    // The window's own frame is not added, since m_rect already bounds the outer edge.
    IntPoint const origin = m_parent ? m_parent->client_to_screen(m_rect.top_left()) : m_rect.top_left();
    return IntRect::from_size(origin, m_rect.size());
}

void Window::enable(bool enabled)
{
    if (enabled == is_enabled())
        return;
    m_style = enabled ? m_style & ~style::disabled : m_style | style::disabled;
    // The disabled bit is already set here, so a capture_changed handler sees the window as
    // disabled.
    if (!enabled && m_system.capture() == this)
        m_system.release_capture();
    send(msg::enable, enabled);
    invalidate();
}

bool Window::is_visible() const { return is_shown() && (!m_parent || m_parent->is_visible()); }

void Window::show(bool shown)
{
    if (shown == is_shown())
        return;
    m_style = shown ? m_style | style::visible : m_style & ~style::visible;
    send(msg::show_window, shown);
    invalidate();
}

std::shared_ptr<Font const> const& Window::font() const { return m_font ? m_font : m_system.default_gui_font(); }

bool Window::has_focus() const { return m_system.focus() == this; }

LResult Window::send(Message const& message) { return m_hook ? m_hook(*this, message) : default_procedure(message); }

void Window::post(Message const& message) { m_system.post(*this, message); }

void Window::notify_parent(unsigned code)
{
    if (m_parent)
        m_parent->send(msg::command, pack_command(m_id, code), LParam(this));
}

Window::Hook Window::set_hook(Hook hook) { return std::exchange(m_hook, std::move(hook)); }

Icon Window::set_icon(WParam which, Icon icon) { return std::exchange(which == icon_big ? m_big_icon : m_small_icon, std::move(icon)); }

LResult Window::default_procedure(Message const& message)
{
    switch (message.id) {
    case msg::set_text:
        m_text = *reinterpret_cast<std::string const*>(message.lparam);
        on_text_changed();
        invalidate();
        return 1;
    case msg::erase_background:
        reinterpret_cast<DeviceContext*>(message.wparam)->fill_rect(client_rect(), system_color(SystemColor::ButtonFace));
        return 1;
    case msg::paint:
        paint(*reinterpret_cast<DeviceContext*>(message.wparam));
        return 0;
    case msg::nc_left_button_down:
        if (message.wparam == hit_caption)
            m_system.begin_move(*this);
        return 0;
    default:
        return 0;
    }
}

void Window::paint(DeviceContext&) { }

}
