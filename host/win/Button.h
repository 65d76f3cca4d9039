// Button controls: push and default push buttons, owner-drawn buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "host/win/Window.h"

#include <vector>

namespace win {

// Button styles; the values are the window system's own.
namespace button_style {
constexpr std::uint32_t push = 0x0;
constexpr std::uint32_t default_push = 0x1;
constexpr std::uint32_t check_box = 0x2;
constexpr std::uint32_t auto_check_box = 0x3;
constexpr std::uint32_t radio = 0x4;
constexpr std::uint32_t three_state = 0x5;
constexpr std::uint32_t auto_three_state = 0x6;
constexpr std::uint32_t group_box = 0x7;
constexpr std::uint32_t auto_radio = 0x9;
constexpr std::uint32_t owner_draw = 0xB;
constexpr std::uint32_t type_mask = 0xF;
constexpr std::uint32_t left = 0x100;
constexpr std::uint32_t right = 0x200;
constexpr std::uint32_t center = 0x300;
constexpr std::uint32_t push_like = 0x1000;
constexpr std::uint32_t notify = 0x4000;
}

class Button : public Window {
public:
    Button(WindowSystem&, std::string text, std::uint32_t style, int id);

    std::uint32_t type() const { return style() & button_style::type_mask; }
    bool is_push_button() const { return type() == button_style::push || type() == button_style::default_push || type() == button_style::owner_draw; }
    bool is_radio() const { return type() == button_style::radio || type() == button_style::auto_radio; }
    bool is_check_box() const;
    bool is_default() const { return type() == button_style::default_push; }

    // 0 clear, 1 checked, 2 indeterminate; setting it sends no notification.
    int check() const { return m_check; }
    void set_check(int);
    // The pushed look while the mouse holds the button down.
    bool is_pushed() const { return m_pushed; }
    void set_pushed(bool);
    // A click as the button's click message gives it: the check advances and the parent is notified, unless disabled.
    void click();

    LResult default_procedure(Message const&) override;
    bool is_transparent_to_mouse() const override { return type() == button_style::group_box; }

protected:
    void paint(DeviceContext&) override;

private:
    void press();
    void paint_push(DeviceContext&, IntRect client);
    void paint_mark(DeviceContext&, IntRect box);
    void paint_group_box(DeviceContext&, IntRect client);

    int m_check { 0 };
    bool m_pushed { false };
};

// The radio buttons of the group the button belongs to, in order: a group starts at a sibling
// with the group style (or the first sibling) and runs to the next one.
std::vector<Button*> radio_group(Window const& member);

}
