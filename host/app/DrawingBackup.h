// Saving over a drawing file while keeping the file it replaces.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/base/ProgressMeter.h"
#include "host/db/Database.h"
#include "host/db/Extras.h"

#include <span>
#include <string>

namespace app {

// plan.dxf keeps its previous contents as plan.bak.
std::string backup_path(std::string const& path);

// Saves the drawing as DXF; a regular file already at the path is first copied to its backup
// path. The save itself is atomic, so a failure leaves the file as it was, backup or not.
// The meter, if one is given, shows the progress of a large save.
base::ErrorOr<void> save_keeping_backup(db::Database const& database, std::string const& path, std::span<db::Tags const> classes,
    base::ProgressMeter* progress = nullptr);

}
