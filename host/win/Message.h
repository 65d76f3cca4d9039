// Window messages: the ids and notification codes keep the window system's public numbers, so that the
// framework layer passes them through unchanged.
#pragma once

#include <cstdint>

namespace win {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

struct Message {
    std::uint32_t id { 0 };
    WParam wparam { 0 };
    LParam lparam { 0 };
};

namespace msg {
constexpr std::uint32_t create = 0x0001;
constexpr std::uint32_t destroy = 0x0002;
constexpr std::uint32_t set_focus = 0x0007;  // wparam: the window that lost the focus
constexpr std::uint32_t kill_focus = 0x0008; // wparam: the window that gets the focus
constexpr std::uint32_t enable = 0x000A;
constexpr std::uint32_t set_text = 0x000C;
constexpr std::uint32_t paint = 0x000F;      // wparam: the DeviceContext to paint into
constexpr std::uint32_t close = 0x0010;
constexpr std::uint32_t erase_background = 0x0014; // wparam: the DeviceContext; non-zero result: erased
constexpr std::uint32_t show_window = 0x0018;
constexpr std::uint32_t draw_item = 0x002B;  // wparam: control id; lparam: DrawItem*
constexpr std::uint32_t get_icon = 0x007F;   // wparam: icon_small or icon_big
constexpr std::uint32_t set_icon = 0x0080;   // wparam: which; lparam: the icon; result: the previous one
constexpr std::uint32_t nc_left_button_down = 0x00A1; // wparam: hit code; lparam: packed screen point
constexpr std::uint32_t key_down = 0x0100;   // wparam: virtual key
constexpr std::uint32_t char_typed = 0x0102; // wparam: a Unicode code point
constexpr std::uint32_t init_dialog = 0x0110; // result: non-zero to give the first tab stop the focus
constexpr std::uint32_t command = 0x0111;    // wparam: id in the low, notification in the high 16 bits; lparam: the control
constexpr std::uint32_t mouse_move = 0x0200; // lparam: packed client point
constexpr std::uint32_t left_button_down = 0x0201;
constexpr std::uint32_t left_button_up = 0x0202;
constexpr std::uint32_t left_button_double_click = 0x0203;
constexpr std::uint32_t capture_changed = 0x0215; // lparam: the window that gets the capture
constexpr std::uint32_t mouse_leave = 0x02A3;
// Button messages.
constexpr std::uint32_t button_click = 0x00F5;
}

namespace notify {
constexpr unsigned button_clicked = 0;
constexpr unsigned button_double_clicked = 5;
constexpr unsigned list_selection_change = 1;
constexpr unsigned list_double_click = 2;
constexpr unsigned combo_selection_change = 1;
constexpr unsigned combo_double_click = 2;
constexpr unsigned combo_edit_change = 5;
constexpr unsigned combo_edit_update = 6;
constexpr unsigned combo_drop_down = 7;
constexpr unsigned combo_close_up = 8;
constexpr unsigned combo_select_end_ok = 9;
constexpr unsigned edit_set_focus = 0x0100;
constexpr unsigned edit_kill_focus = 0x0200;
constexpr unsigned edit_change = 0x0300;
constexpr unsigned edit_update = 0x0400;
// The framework's check list box notifies a toggled check with this code.
constexpr unsigned check_list_check_change = 40;
}

// Hit-test codes of the non-client area.
constexpr WParam hit_caption = 2;
constexpr WParam icon_small = 0;
constexpr WParam icon_big = 1;

namespace key {
constexpr WParam tab = 0x09;
constexpr WParam enter = 0x0D;
constexpr WParam escape = 0x1B;
constexpr WParam space = 0x20;
}

// Command ids a dialog ends with.
namespace command_id {
constexpr int ok = 1;
constexpr int cancel = 2;
constexpr int abort = 3;
constexpr int retry = 4;
constexpr int ignore = 5;
constexpr int yes = 6;
constexpr int no = 7;
}

constexpr LParam pack_point(int x, int y) { return LParam((std::uint32_t(std::uint16_t(y)) << 16) | std::uint16_t(x)); }
constexpr int point_x(LParam l) { return std::int16_t(std::uint16_t(l & 0xFFFF)); }
constexpr int point_y(LParam l) { return std::int16_t(std::uint16_t((l >> 16) & 0xFFFF)); }
constexpr WParam pack_command(int id, unsigned code) { return (WParam(code & 0xFFFF) << 16) | WParam(std::uint16_t(id)); }
constexpr int command_control_id(WParam w) { return int(w & 0xFFFF); }
constexpr unsigned command_code(WParam w) { return unsigned((w >> 16) & 0xFFFF); }

}
