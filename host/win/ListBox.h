// List boxes with single selection, sorted or not, notifying or not, and as check lists with a
// check box in front of each entry.
#pragma once

#include "host/win/ItemList.h"
#include "host/win/Window.h"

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

class ListBox : public Window {
public:
    ListBox(WindowSystem&, std::uint32_t style, int id);

    ItemList const& items() const { return m_items; }
    int add_string(std::string);
    int insert_string(int index, std::string);
    int delete_string(int index);
    void reset_content();
    std::string item_text(int index) const { return m_items.contains(index) ? m_items.at(index).text : std::string {}; }

    int current_selection() const { return m_selection; }
    // Selects without notifying; -1 clears. Returns ItemList::none for an index out of range (and clears).
    int set_current_selection(int index);
    int find_string(int start, std::string_view text) const { return m_items.find_prefix(start, text); }
    int find_string_exact(int start, std::string_view text) const { return m_items.find_exact(start, text); }
    // Prefix search as find_string; selects the match; on failure the selection stays.
    int select_string(int start, std::string_view text);

    // Check boxes in front of the entries, as the framework's check list box shows them.
    void enable_checks() { m_has_checks = true; }
    bool has_checks() const { return m_has_checks; }
    int check(int index) const { return m_items.contains(index) ? m_items.at(index).check : 0; }
    // Sets a state without notifying.
    void set_check(int index, int state);

    // What a person's click on an entry does: select it and notify a selection change (with the notify style).
    void user_select(int index);
    void user_double_click(int index);
    // A click on an entry's check box: the entry is selected and its check toggles, notifying a check change.
    void user_toggle_check(int index);

    int item_height() const;
    IntRect item_rect(int index) const;
    LResult default_procedure(Message const&) override;

protected:
    void paint(DeviceContext&) override;

private:
    bool notifies() const { return style() & list_style::notify; }

    ItemList m_items;
    int m_selection { ItemList::none };
    int m_top { 0 };
    bool m_has_checks { false };
};

}
