// Writes a drawing as an R2000 (AC1015) ASCII DXF file in code page ANSI_936, complete for any reader.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/ProgressMeter.h"
#include "host/db/Database.h"
#include "host/dxf/TagWriter.h"

#include <span>
#include <string>

namespace dxf {

// Erased objects are left out; whatever the release requires and the drawing lacks (standard
// records, layouts, plot styles, the links between objects) is added with handles above the
// drawing's, and $HANDSEED is above them all. The drawing itself is not changed.
// classes are the CLASSES records a loader kept (each without its "0 CLASS"); those R2000
// requires are written in any case. Fails when the sink fails or a number is not finite.
base::ErrorOr<void> write_drawing(db::Database const& database, ByteSink sink, std::span<db::Tags const> classes = {});
base::ErrorOr<std::string> write_drawing_to_string(db::Database const& database, std::span<db::Tags const> classes = {});

// Replaces the file at path whole or not at all: on failure the old file is untouched and the
// error says why (no such folder, a folder in the way, no room). Once more than
// progress_shown_above_bytes are written, the meter, if one is given, shows the entities written.
base::ErrorOr<void> save_drawing(db::Database const& database, std::string const& path, std::span<db::Tags const> classes = {},
    base::ProgressMeter* progress = nullptr);

}
