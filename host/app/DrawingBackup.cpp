// The previous file goes to name.bak by a copy, so that the drawing file itself is only ever
// replaced by the atomic save.
#include "host/app/DrawingBackup.h"

#include "host/dxf/Writer.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string backup_path(std::string const& path)
{
    return std::filesystem::path(path).replace_extension(".bak").string();
}

base::ErrorOr<void> save_keeping_backup(db::Database const& database, std::string const& path, std::span<db::Tags const> classes,
    base::ProgressMeter* progress)
{
    std::string const backup = backup_path(path);
    std::error_code not_there;
    if (backup != path && std::filesystem::is_regular_file(std::filesystem::status(path, not_there))) {
        std::error_code failure;
        // The old backup goes first, so that a link standing at the backup's name is replaced
        // instead of followed to whatever it points at.
        std::filesystem::remove(backup, failure);
        if (!failure)
            std::filesystem::copy_file(path, backup, failure);
        if (failure)
            return base::Error::from_string("cannot keep the previous " + path + " as " + backup + ": " + failure.message());
    }
    return dxf::save_drawing(database, path, classes, progress);
}

}
