// Combo boxes: drop-down lists and drop-downs with an editable field, sorted or not.
#pragma once

#include "host/win/ItemList.h"
#include "host/win/Window.h"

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

class ComboBox : public Window {
public:
    ComboBox(WindowSystem&, std::uint32_t style, int id);

    bool has_edit_field() const { return (style() & combo_style::type_mask) != combo_style::drop_down_list; }

    ItemList const& items() const { return m_items; }
    int add_string(std::string);
    int insert_string(int index, std::string);
    int delete_string(int index);
    // Empties the list, the selection and the field.
    void reset_content();
    std::string item_text(int index) const { return m_items.contains(index) ? m_items.at(index).text : std::string {}; }

    int current_selection() const { return m_selection; }
    // Selects without notifying and shows the entry in the field; -1 or an index out of range clears
    // both and gives ItemList::none.
    int set_current_selection(int index);
    int find_string(int start, std::string_view text) const { return m_items.find_prefix(start, text); }
    int find_string_exact(int start, std::string_view text) const { return m_items.find_exact(start, text); }
    // Prefix search; selects the match and copies it to the field; on failure nothing changes.
    int select_string(int start, std::string_view text);

    // What a person does: choose an entry from the dropped list (notifies a selection change), or
    // type into the field of a drop-down (notifies each change; the selection follows an exact match).
    void user_select(int index);
    void user_type(std::string_view text);

    // The closed field's height for the font: the window's own height, whatever the dropped list's is.
    int field_height() const;

    LResult default_procedure(Message const&) override;

protected:
    void paint(DeviceContext&) override;

private:
    ItemList m_items;
    int m_selection { ItemList::none };
};

}
