// Finding the program's folders from the options, the environment and the executable itself.
#include "host/app/HostFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> environment(char const* name)
{
    char const* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

base::ErrorOr<std::string> configuration_folder(Options const& options)
{
    if (options.home)
        return *options.home;
    if (auto home = environment("TESSORA_HOME"))
        return *home;
    if (auto config = environment("XDG_CONFIG_HOME"))
        return *config + "/tessora";
    if (auto home = environment("HOME"))
        return *home + "/.config/tessora";
    return base::Error::from_string("no configuration folder: give --home DIR or set TESSORA_HOME");
}

}

base::ErrorOr<rx::RuntimeFolders> host_folders(Options const& options)
{
    std::error_code error;
    fs::path const program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return base::Error::from_string("cannot find the program's own folder: " + error.message());
    fs::path const current = fs::current_path(error);
    if (error)
        return base::Error::from_string("cannot find the current folder: " + error.message());
    auto configuration = fs::absolute(TRY(configuration_folder(options)), error);
    return rx::RuntimeFolders {
        .modules = program.parent_path().string(),
        .configuration = configuration.lexically_normal().string(),
        .current = current.string(),
    };
}

}
