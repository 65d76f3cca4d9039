// The exchange routines over the window layer's controls.
#include "host/kit/DataExchange.h"

#include "host/win/Button.h"
#include "host/win/ListControl.h"

namespace kit {

namespace {

// Each exchange routine finds its control by id through control_of, then copies one value in the
// given direction. A missing id or a control of the wrong class comes back as an error before
// anything is copied, so the member keeps its value.
template<typename Control>
base::ErrorOr<Control*> control_of(win::Dialog& dialog, int id, char const* kind)
{
    win::Window* const window = TRY(dialog.control(id));
    auto* control = dynamic_cast<Control*>(window);
    if (!control)
        return base::Error::from_string("dialog " + std::to_string(dialog.template_id()) + ": control " + std::to_string(id) + " is not " + kind);
    return control;
}

}

base::ErrorOr<void> exchange_text(win::Dialog& dialog, int id, std::string& value, Exchange direction)
{
    win::Window* control = TRY(control_of<win::Window>(dialog, id, "a window"));
    if (direction == Exchange::ToControls)
        control->set_text(value);
    else
        value = control->text();
    return {};
}

base::ErrorOr<void> exchange_check(win::Dialog& dialog, int id, int& value, Exchange direction)
{
    win::Button* button = TRY(control_of<win::Button>(dialog, id, "a button"));
    if (direction == Exchange::ToControls)
        button->set_check(value);
    else
        value = button->check();
    return {};
}

base::ErrorOr<void> exchange_radio(win::Dialog& dialog, int first_id, int& index, Exchange direction)
{
    win::Button* first = TRY(control_of<win::Button>(dialog, first_id, "a radio button"));
    auto const group = win::radio_group(*first);
    // The index counts from the group's first button, so an id in the middle of a group is
    // refused; otherwise the index would not be relative to the id given.
    if (group.empty() || group.front() != first)
        return base::Error::from_string("dialog " + std::to_string(dialog.template_id()) + ": control " + std::to_string(first_id) + " does not open a radio group");
    if (direction == Exchange::ToControls) {
        // Every button is set, not only the chosen one, so the old choice is cleared; an index
        // that matches no button, such as -1, leaves the group unchecked.
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i]->set_check(int(i) == index ? 1 : 0);
        return {};
    }
    // Starts at none: with only the third button checked the loop yields 2, and with no button
    // checked -1 stays.
    index = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i]->check() == 1) {
            index = int(i);
            break;
        }
    }
    return {};
}

base::ErrorOr<void> exchange_list_index(win::Dialog& dialog, int id, int& index, Exchange direction)
{
    win::ListControl* list = TRY(control_of<win::ListControl>(dialog, id, "a list or combo box"));
    if (direction == Exchange::ToControls)
        list->set_current_selection(index);
    else
        index = list->current_selection();
    return {};
}

}
