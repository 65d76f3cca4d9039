// Writing a dialog's controls as lines of text.
#include "host/win/DialogText.h"

#include "host/base/Utf8Text.h"
#include "host/win/Button.h"
#include "host/win/ComboBox.h"
#include "host/win/Dialog.h"
#include "host/win/Edit.h"
#include "host/win/ListBox.h"
#include "host/win/MessageBoxWindow.h"
#include "host/win/Static.h"

#include <algorithm>

namespace win {

namespace {

// Controls without a use for their id have the id the dialog resources give static text.
constexpr int unnamed_static_id = 0xFFFF;

// Text of several lines goes on below, under the first; a tab is a few blanks.
std::string quoted(std::string_view text)
{
    std::string shown = "\"";
    for (size_t start = 0;;) {
        // The min turns "not found" into the end of the text, which also ends the loop. Text
        // ending in a line feed gets one more, empty line.
        size_t const end = std::min(text.find('\n', start), text.size());
        std::string line(text.substr(start, end - start));
        // Ends because each round removes one tab and puts in none.
        for (size_t tab; (tab = line.find('\t')) != std::string::npos;)
            line.replace(tab, 1, "    ");
        shown += base::excerpt(line);
        if (end == text.size())
            break;
        // The 17 blanks match the start of a control's line in add_controls: 2 of indent, 6 for
        // the id, 8 for the kind and 1 for the opening quote. Changing those columns means
        // changing this string.
        shown += "\n                 ";
        start = end + 1;
    }
    return shown + "\"";
}

char const* button_kind(Button const& button)
{
    if (button.is_radio())
        return "radio";
    if (button.is_check_box())
        return "check";
    if (button.type() == button_style::group_box)
        return "group";
    return "button";
}

// Decides by the control's class, not its style. A class without a test here shows as "control",
// so a new kind of control needs its own line.
char const* kind_of(Window const& control)
{
    if (auto const* button = dynamic_cast<Button const*>(&control))
        return button_kind(*button);
    if (dynamic_cast<Edit const*>(&control))
        return "edit";
    if (dynamic_cast<ListBox const*>(&control))
        return "list";
    if (dynamic_cast<ComboBox const*>(&control))
        return "combo";
    if (dynamic_cast<Static const*>(&control))
        return "label";
    return "control";
}

// "&Y" marks the mnemonic of a button or label, "&&" stands for "&".
std::string without_mnemonic_marks(std::string_view text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps the character after it, whatever it is: "&Yes" gives "Yes" and
        // "A&&B" gives "A&B". A lone "&" at the very end stays.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain.push_back(text[i]);
    }
    return plain;
}

// Edit and combo box texts are not included, so an "&" in them is printed as it stands.
bool has_mnemonics(Window const& control)
{
    if (auto const* label = dynamic_cast<Static const*>(&control))
        return !(label->style() & static_style::no_prefix);
    return dynamic_cast<Button const*>(&control) != nullptr;
}

std::string value_of(Window const& control)
{
    // The password itself is never printed, only one asterisk for each column it would take: a
    // text four columns wide shows as "****".
    if (auto const* edit = dynamic_cast<Edit const*>(&control); edit && (edit->style() & edit_style::password))
        return quoted(std::string(base::display_width(control.text()), '*'));
    // A list box has no value of its own; add_entries writes its entries on the lines below.
    if (dynamic_cast<ListBox const*>(&control))
        return {};
    if (has_mnemonics(control))
        return quoted(without_mnemonic_marks(control.text()));
    return quoted(control.text());
}

std::string state_of(Window const& control, Dialog const& dialog)
{
    std::string state;
    auto const add = [&](char const* word) { state += std::string(state.empty() ? "" : " ") + word; };
    if (auto const* button = dynamic_cast<Button const*>(&control)) {
        // A check value of 0 adds no word, 2 is indeterminate and the rest count as checked.
        if ((button->is_check_box() || button->is_radio()) && button->check() != 0)
            add(button->check() == 2 ? "indeterminate" : "checked");
        // Comparing the id as well still marks the dialog's default button when its own style no
        // longer says so.
        if (button->is_push_button() && (button->is_default() || control.id() == dialog.default_id()))
            add("default");
    }
    if (!control.is_enabled())
        add("disabled");
    if (control.has_focus())
        add("focus");
    return state;
}

void add_entries(std::string& text, ListControl const& list)
{
    // Null for a combo box, whose entries therefore get no check marks.
    auto const* box = dynamic_cast<ListBox const*>(&list);
    bool const checks = box && box->has_checks();
    for (int i = 0; i < list.items().count(); ++i) {
        // Both prefixes are ten columns wide, so the selected entry lines up with the others.
        text += i == list.current_selection() ? "        > " : "          ";
        if (checks)
            text += list.items().at(i).check ? "[x] " : "[ ] ";
        text += quoted(list.items().at(i).text) + "\n";
    }
}

void add_controls(std::string& text, Window const& parent, Dialog const& dialog)
{
    for (auto const& child : parent.children()) {
        Window const& control = *child;
        // Skipping a hidden nested dialog also leaves out everything inside it.
        if (!control.is_shown())
            continue;
        // A nested dialog gets no line itself; its controls are listed in its place. The outer
        // dialog is passed on, so "default" is judged by the outer dialog's default id.
        if (dynamic_cast<Dialog const*>(&control)) {
            add_controls(text, control, dialog);
            continue;
        }
        std::string id = control.id() == unnamed_static_id || control.id() < 0 ? "-" : std::to_string(control.id());
        // Pads the id to six columns, so "1001" is followed by two blanks. An id of six or more
        // characters still gets one blank to keep it apart from the kind.
        std::string line = "  " + id + std::string(id.size() < 6 ? 6 - id.size() : 1, ' ');
        std::string kind = kind_of(control);
        line += kind + std::string(kind.size() < 8 ? 8 - kind.size() : 1, ' ') + value_of(control);
        if (auto const state = state_of(control, dialog); !state.empty())
            line += "  (" + state + ")";
        text += line + "\n";
        if (auto const* list = dynamic_cast<ListControl const*>(&control))
            add_entries(text, *list);
    }
}

}

std::string dialog_as_text(Dialog const& dialog)
{
    // Message boxes are dialogs too and are told apart only by their template id.
    std::string const kind = dialog.template_id() == message_box_template_id ? "message box" : "dialog " + std::to_string(dialog.template_id());
    std::string text = "== " + base::excerpt(dialog.text()) + " (" + kind + ") ==\n";
    add_controls(text, dialog, dialog);
    return text;
}

}
