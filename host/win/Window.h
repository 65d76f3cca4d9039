// A window of the window system: its place in the tree, its class, styles, text and rectangle, its
// state, and the procedure that handles its messages.
#pragma once

#include "host/win/Canvas.h"
#include "host/win/Font.h"
#include "host/win/Message.h"
#include "host/win/Rect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace win {

class WindowSystem;

// Window styles; the values are the window system's own.
namespace style {
constexpr std::uint32_t tab_stop = 0x00010000;
constexpr std::uint32_t group = 0x00020000;
constexpr std::uint32_t system_menu = 0x00080000;
constexpr std::uint32_t vertical_scroll = 0x00200000;
constexpr std::uint32_t horizontal_scroll = 0x00100000;
constexpr std::uint32_t dialog_frame = 0x00400000;
constexpr std::uint32_t border = 0x00800000;
constexpr std::uint32_t caption = 0x00C00000;
constexpr std::uint32_t clip_children = 0x02000000;
constexpr std::uint32_t disabled = 0x08000000;
constexpr std::uint32_t visible = 0x10000000;
constexpr std::uint32_t child = 0x40000000;
constexpr std::uint32_t popup = 0x80000000;
}

using Icon = std::shared_ptr<Canvas const>;

class Window {
public:
    // The hook stands in front of the class's standard processing, as a framework subclasses a window;
    // it calls default_procedure for what it passes on.
    using Hook = std::function<LResult(Window&, Message const&)>;

    Window(WindowSystem&, std::string class_name, std::uint32_t style, int id);
    virtual ~Window();
    Window(Window const&) = delete;
    Window& operator=(Window const&) = delete;

    WindowSystem& system() const { return m_system; }
    Window* parent() const { return m_parent; }
    std::vector<std::unique_ptr<Window>> const& children() const { return m_children; }
    Window* child_by_id(int id) const;
    std::string const& class_name() const { return m_class_name; }
    int id() const { return m_id; }
    std::uint32_t style() const { return m_style; }
    void set_style(std::uint32_t style) { m_style = style; }

    std::string const& text() const { return m_text; }
    // Sends the set-text message, so that subclasses see programmatic changes as the window system reports them.
    void set_text(std::string text);

    // In the parent's client coordinates; in screen coordinates for a top-level window.
    IntRect rect() const { return m_rect; }
    void set_rect(IntRect r) { m_rect = r; }
    // The client area inside the frame, from (0, 0).
    IntRect client_rect() const { return { 0, 0, m_rect.width() - m_frame.left - m_frame.right, m_rect.height() - m_frame.top - m_frame.bottom }; }
    // The non-client widths on each side (caption included on top).
    IntRect frame() const { return m_frame; }
    void set_frame(IntRect widths) { m_frame = widths; }
    IntPoint client_to_screen(IntPoint) const;
    IntPoint screen_to_client(IntPoint) const;
    IntRect screen_rect() const;

    bool is_enabled() const { return !(m_style & style::disabled); }
    void enable(bool);
    // Whether this window and every ancestor are shown.
    bool is_visible() const;
    bool is_shown() const { return m_style & style::visible; }
    void show(bool);
    bool has_focus() const;

    LResult send(Message const&);
    void post(Message const&);
    LResult send(std::uint32_t id, WParam w = 0, LParam l = 0) { return send(Message { id, w, l }); }
    void post(std::uint32_t id, WParam w = 0, LParam l = 0) { post(Message { id, w, l }); }
    // Sends a command notification of this control to its parent.
    void notify_parent(unsigned code);

    Hook set_hook(Hook);
    // The class's standard processing.
    virtual LResult default_procedure(Message const&);

    // Marks the window for painting; pictures taken later show the new state.
    void invalidate() { m_needs_paint = true; }
    bool needs_paint() const { return m_needs_paint; }
    void mark_painted() { m_needs_paint = false; }

    // The font the window draws its text with; the default GUI font unless one was set.
    std::shared_ptr<Font const> const& font() const;
    void set_font(std::shared_ptr<Font const> font) { m_font = std::move(font); }

    Icon icon(WParam which) const { return which == icon_big ? m_big_icon : m_small_icon; }
    // Returns the icon it replaces.
    Icon set_icon(WParam which, Icon);

    // Windows that take no mouse input of their own, which reaches the window under them instead.
    virtual bool is_transparent_to_mouse() const { return false; }

protected:
    // Keeps the text a control shows, for changes that send no set-text message (a chosen list entry).
    void store_text(std::string text) { m_text = std::move(text); }
    // Paints the client area in the classic look; the paint message's default processing calls it.
    virtual void paint(class DeviceContext&);
    virtual void on_text_changed() { }

private:
    friend class WindowSystem;

    WindowSystem& m_system;
    Window* m_parent { nullptr };
    std::vector<std::unique_ptr<Window>> m_children;
    std::string m_class_name;
    std::uint32_t m_style;
    int m_id;
    std::string m_text;
    IntRect m_rect;
    IntRect m_frame;
    Hook m_hook;
    bool m_needs_paint { true };
    std::shared_ptr<Font const> m_font;
    Icon m_big_icon;
    Icon m_small_icon;
};

}
