// The description an owner-drawn control's parent gets with the draw-item message.
#pragma once

#include "host/win/Rect.h"

#include <cstdint>

namespace win {

// Forward declarations are enough here because the struct holds these two types only by pointer.
class DeviceContext;
class Window;

// The values are the window system's own.
namespace owner_draw {
constexpr unsigned type_list_box = 2;
constexpr unsigned type_combo_box = 3;
constexpr unsigned type_button = 4;
constexpr unsigned action_draw_entire = 1;
constexpr unsigned action_select = 2;
constexpr unsigned action_focus = 4;
// State bits combine: a selected entry that also has the focus carries 0x01 | 0x10 = 0x11, so test
// single bits instead of comparing the whole value.
constexpr unsigned state_selected = 0x01;
constexpr unsigned state_grayed = 0x02;
constexpr unsigned state_disabled = 0x04;
constexpr unsigned state_checked = 0x08;
constexpr unsigned state_focus = 0x10;
constexpr unsigned state_default = 0x20;
}

struct DrawItem {
    unsigned control_type { 0 };
    int control_id { 0 };
    int item_id { 0 };
    unsigned action { owner_draw::action_draw_entire };
    unsigned state { 0 };
    // Plain pointers that the struct never frees; both start out null.
    Window* window { nullptr };
    DeviceContext* dc { nullptr };
    IntRect rect;
    std::uintptr_t item_data { 0 };
};

}
