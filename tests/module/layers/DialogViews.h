// What the layer dialogs show, as text: the tests compare what a dialog held before each of the
// user's actions with what the behaviour asks for.
#pragma once

#include "host/win/Dialog.h"

#include <string>
#include <vector>

namespace module_test {

// A list box's entries in order, "[x] " or "[ ] " before each entry of a check list and "*" after
// the selected one; a combo box's or an edit's text, then for a combo box "|" and its entries.
std::string control_view(win::Dialog const&, int id);

// Views of the controls, joined by " / ", each time a dialog of the template is shown before an
// action; a view equal to the one before it is kept once.
class DialogViews {
public:
    DialogViews(int template_id, std::vector<int> control_ids);
    ~DialogViews();
    DialogViews(DialogViews const&) = delete;
    DialogViews& operator=(DialogViews const&) = delete;

    std::vector<std::string> const& seen() const { return m_seen; }
    // The id of the control that had the keyboard focus when a dialog was last shown; 0 for none.
    int focus_id() const { return m_focus_id; }

private:
    std::vector<std::string> m_seen;
    int m_focus_id { 0 };
};

}
