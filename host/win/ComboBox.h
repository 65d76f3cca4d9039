// Combo boxes: drop-down lists and drop-downs with an editable field, sorted or not.
#pragma once

#include "host/win/ListControl.h"

namespace win {

// Combo box styles; the values are the window system's own.
namespace combo_style {
constexpr std::uint32_t simple = 0x1;
constexpr std::uint32_t drop_down = 0x2;
constexpr std::uint32_t drop_down_list = 0x3;
constexpr std::uint32_t type_mask = 0x3;
constexpr std::uint32_t auto_horizontal_scroll = 0x40;
constexpr std::uint32_t sort = 0x100;
constexpr std::uint32_t has_strings = 0x200;
}

class ComboBox : public ListControl {
public:
    ComboBox(WindowSystem&, std::uint32_t style, int id);

    bool has_edit_field() const { return (style() & combo_style::type_mask) != combo_style::drop_down_list; }

    // The field shows the selected entry after every change of the selection; the field of a
    // drop-down list is empty without one.
    // What a person does: choose an entry from the dropped list (notifies a selection change), or
    // type into the field of a drop-down (notifies each change; the selection follows an exact match).
    void user_select(int index);
    void user_type(std::string_view text);

    // The closed field's height for the font: the window's own height, whatever the dropped list's is.
    int field_height() const;

    LResult default_procedure(Message const&) override;

protected:
    void paint(DeviceContext&) override;
    void on_selection_changed() override;
};

}
