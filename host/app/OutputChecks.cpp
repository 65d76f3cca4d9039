// The checks on --new and -o.
#include "host/app/OutputChecks.h"

#include <filesystem>
#include <unistd.h>

namespace app {

namespace {

// Tests the files named by --new and --output without creating or changing anything. run_program
// calls check_named_files before it builds the host, and a failure there ends the program with the
// usage status.
base::ErrorOr<void> check_output_folder(std::string const& output)
{
    std::filesystem::path const folder = std::filesystem::path(output).parent_path();
    // A bare name such as "plan.dxf" has an empty parent path, which stands for the current
    // folder.
    std::string const shown = folder.empty() ? "." : folder.string();
    std::error_code failure;
    if (!std::filesystem::is_directory(folder.empty() ? "." : folder, failure))
        return base::Error::from_string("--output " + output + ": the folder " + shown + " does not exist");
    // Making a file in a folder takes both write and search permission on it.
    if (::access(shown.c_str(), W_OK | X_OK) != 0)
        return base::Error::from_errno("--output " + output + ": the folder " + shown + " cannot be written", errno);
    if (std::filesystem::is_directory(output, failure))
        return base::Error::from_string("--output " + output + " is a folder, not a file");
    return {};
}

}

base::ErrorOr<void> check_named_files(Options const& options)
{
    if (options.new_drawing) {
        // Looks at the whole list before any drawing is started, so one existing file among
        // several stops them all.
        for (auto const& drawing : options.drawings) {
            std::error_code failure;
            if (std::filesystem::exists(drawing, failure))
                return base::Error::from_string("--new " + drawing + ": the file exists; open it without --new, or name a new file");
        }
    }
    if (options.output)
        TRY(check_output_folder(*options.output));
    return {};
}

}
