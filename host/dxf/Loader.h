// Reading a DXF drawing, ASCII or binary, of any release from R12 to R2018, into a new Database.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/ProgressMeter.h"
#include "host/db/Database.h"
#include "host/db/Extras.h"
#include "host/dxf/Audit.h"
#include "host/dxf/FileProgress.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dxf {

struct LoadResult {
    std::unique_ptr<db::Database> database;
    // Oddities the loader tolerated or repaired; the caller decides whether to show them.
    LoadWarnings warnings;
    // The CLASSES section, one entry per class record, each with its tags as DXF text
    // (the "0 CLASS" itself not included), so that objects of custom classes can be written back.
    std::vector<db::Tags> classes;
};

// Malformed input (a line that is no group code, a number that does not parse, a missing
// ENDSEC or EOF, a section out of place, a truncated file, a NUL byte in an ASCII file, a file of
// no section, a value of more characters than ValueLimits.h allows) is an error naming the file
// and the line (ASCII) or byte offset (binary); nothing of the drawing is returned then, so a
// caller's current drawing stays as it was. So is a file larger than memory, a drawing the memory
// left cannot hold, and a file that changes while it is read. What can be repaired without losing
// anything (a handle used twice, an object without its owner) is, with a warning.
//
// Strings become UTF-8: $DWGCODEPAGE decides before R2007 ("\U+XXXX" escapes decoded too),
// UTF-8 from R2007 on; bytes that do not decode are kept (see base::CodePage) and reported once.
// $ACADVER, $DWGCODEPAGE and $HANDSEED are not kept as header variables: a writer writes its own.
//
// A file larger than progress_shown_above_bytes shows its progress on the meter, if one is given.
base::ErrorOr<LoadResult> load_file(std::string const& path, base::ProgressMeter* progress = nullptr);
// bytes is the whole file; name stands for it in messages.
base::ErrorOr<LoadResult> load_text(std::string_view bytes, std::string name, base::ProgressMeter* progress = nullptr);

}
