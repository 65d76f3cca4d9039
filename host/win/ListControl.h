// What list boxes and combo boxes share: their entries, the selection and the searches.
#pragma once

#include "host/win/ItemList.h"
#include "host/win/Window.h"

namespace win {

class ListControl : public Window {
public:
    ItemList const& items() const { return m_items; }
    // Adds in sort order with the sort style, else at the end; returns the index.
    int add_string(std::string);
    // Inserts at index (-1: the end) without sorting; returns the index or ItemList::none.
    int insert_string(int index, std::string);
    // Returns the remaining count, or ItemList::none for an index out of range.
    int delete_string(int index);
    // Empties the entries and the selection.
    void reset_content();
    std::string item_text(int index) const { return m_items.contains(index) ? m_items.at(index).text : std::string {}; }

    int current_selection() const { return m_selection; }
    // Selects without notifying; -1 or an index out of range clears the selection and gives ItemList::none.
    int set_current_selection(int index);
    int find_string(int start, std::string_view text) const { return m_items.find_prefix(start, text); }
    int find_string_exact(int start, std::string_view text) const { return m_items.find_exact(start, text); }
    // Prefix search as find_string; selects the match; on failure nothing changes.
    int select_string(int start, std::string_view text);

    // A press gives the control the focus; focus changes repaint the selection.
    LResult default_procedure(Message const&) override;

protected:
    ListControl(WindowSystem&, std::string class_name, std::uint32_t style, int id, bool sorted);
    ItemList& mutable_items() { return m_items; }
    // Moves the selection without the change hook, for a selection that follows what the user typed.
    void follow_selection(int index);
    // After every change of the selection, by code or by the user.
    virtual void on_selection_changed() { }

private:
    void change_selection(int index);

    ItemList m_items;
    int m_selection { ItemList::none };
};

}
