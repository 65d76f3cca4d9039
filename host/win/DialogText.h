// A dialog drawn as text, for a person at a terminal who cannot see its window.
#pragma once

#include <string>

namespace win {

class Dialog;

// The caption and template id, then one line for each shown control in tab order: its id, kind,
// caption or text, and its state (checked, selected, default, disabled, focus), with the entries
// of lists and combo boxes indented below it. Ends with a line feed. Works from the controls
// alone, so it serves every dialog and message box alike.
std::string dialog_as_text(Dialog const&);

}
