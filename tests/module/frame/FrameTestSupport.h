// What the frame tests share: the installation the add-on finds its title blocks in, and what
// the frame dialog showed at each of the user's steps.
#pragma once

#include "tests/module/ModuleHost.h"

#include <string>
#include <vector>

namespace module_test {

enum class Installation {
    Data,        // the project's own data folder, with its title-bar and countersign-bar drawings
    EmptyFolder, // recorded, but its block folders hold nothing
    None,        // nothing recorded: the lookup fails
};

// Records the installation folder for the host; an empty folder lies in the host's home.
void record_installation(ModuleHost& host, Installation installation);

// The frame dialog, each time it showed something new before a user's step, in one line:
// "standard [A1] (841 x 594) | landscape 205 | title on [a.dwg] | countersign on [b.dwg] | 0, 0, 0"
// with [..] for an enabled control and (..) for a disabled one, the picture by its bitmap id,
// and "| focus ID" when a base-point field has the focus.
class ShownFrameDialog {
public:
    ShownFrameDialog();
    ~ShownFrameDialog();
    ShownFrameDialog(ShownFrameDialog const&) = delete;
    ShownFrameDialog& operator=(ShownFrameDialog const&) = delete;

    std::vector<std::string> shown;
};

}
