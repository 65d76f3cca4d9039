// List boxes with single selection, sorted or not, notifying or not, and as check lists with a
// check box in front of each entry.
#pragma once

#include "host/win/ListControl.h"

namespace win {

// List box styles; the values are the window system's own.
namespace list_style {
constexpr std::uint32_t notify = 0x1;
constexpr std::uint32_t sort = 0x2;
constexpr std::uint32_t owner_draw_fixed = 0x10;
constexpr std::uint32_t has_strings = 0x40;
constexpr std::uint32_t no_integral_height = 0x100;
constexpr std::uint32_t disable_no_scroll = 0x1000;
}

class ListBox : public ListControl {
public:
    ListBox(WindowSystem&, std::uint32_t style, int id);

    // Check boxes in front of the entries, as the framework's check list box shows them.
    void enable_checks() { m_has_checks = true; }
    bool has_checks() const { return m_has_checks; }
    int check(int index) const { return items().contains(index) ? items().at(index).check : 0; }
    // Sets a state without notifying.
    void set_check(int index, int state);

    int item_height() const;
    // In client coordinates, for the current scroll position.
    IntRect item_rect(int index) const;
    // Where a click on the entry's check box lands.
    IntRect check_box_rect(int index) const;
    // The entry under a client point, or ItemList::none.
    int item_from_point(IntPoint) const;
    // Scrolls, as a person does before clicking an entry, so that the entry is in view.
    void scroll_into_view(int index);

    // A press on an entry selects it, notifying a selection change with the notify style; a press
    // on an entry's check box also toggles the check and notifies a check change; a double click
    // notifies a double click with the notify style.
    LResult default_procedure(Message const&) override;

protected:
    void paint(DeviceContext&) override;

private:
    bool notifies() const { return style() & list_style::notify; }
    int visible_rows() const;
    void select_by_user(int index);

    int m_top { 0 };
    bool m_has_checks { false };
};

}
