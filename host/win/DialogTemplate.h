// Dialog templates as modules keep them: the dialog's id, caption, size, font and styles, and its
// controls with ids, kinds, texts, rectangles and styles. Sizes are in dialog units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win {

enum class ControlKind {
    Button,
    Edit,
    Static,
    ListBox,
    ComboBox,
};

struct DialogUnitRect {
    int x { 0 };
    int y { 0 };
    int width { 0 };
    int height { 0 };
};

struct DialogItem {
    int id { -1 };
    ControlKind kind { ControlKind::Static };
    std::string text;
    DialogUnitRect rect;
    // Window and control styles; child and visible are implied.
    std::uint32_t style { 0 };
    // A picture static's bitmap resource, 0 for none.
    int bitmap { 0 };
};

// Dialog styles; the values are the window system's own.
namespace dialog_style {
constexpr std::uint32_t set_font = 0x40;
constexpr std::uint32_t modal_frame = 0x80;
constexpr std::uint32_t center = 0x800;
}

struct DialogTemplate {
    int id { 0 };
    std::string caption;
    DialogUnitRect rect;
    std::string font_face { "宋体" };
    int font_points { 9 };
    std::uint32_t style { 0 };
    std::vector<DialogItem> items;
};

}
