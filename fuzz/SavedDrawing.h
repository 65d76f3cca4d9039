// A drawing the host saves must load again: what it writes is what it and every other program read next.
#pragma once

#include "host/db/Database.h"

#include <span>

namespace fuzz {

// Writes the drawing as a save does and loads the result; a save refused with an error is the
// save's answer, while a written file that does not load is a finding.
void save_and_reload(db::Database const& drawing, std::span<db::Tags const> classes = {});

}
