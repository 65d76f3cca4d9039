// What the coordinate tests read back: the drawing's stored systems and what the edit dialog
// showed while the script ran.
#pragma once

#include "host/win/Dialog.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace module_test {

struct SiteSystem {
    std::string name;
    double x;
    double y;
    double degrees;
};

// The stored systems in table order, as the store loads them.
std::vector<SiteSystem> site_systems();
// The naming counter record's value; none without the record.
std::optional<int> stored_counter();

// The edit dialog (template 206) each time it waited for the user and differed from before.
struct EditView {
    std::string title;
    std::string x, y, a, b, angle;
    bool flip_shown;
    std::string flip;
    int focus; // the focused control's id, 0 for none
    bool operator==(EditView const&) const = default;
};
std::ostream& operator<<(std::ostream& out, EditView const& view);

// Watches from construction until destruction; make it after the host.
class EditViews {
public:
    EditViews();
    ~EditViews();
    EditViews(EditViews const&) = delete;
    EditViews& operator=(EditViews const&) = delete;

    std::vector<EditView> seen;
};

}
