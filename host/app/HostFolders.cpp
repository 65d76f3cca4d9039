// Finding the program's folders from the options, the environment and the executable itself.
#include "host/app/HostFolders.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

// Finds each folder by trying its sources in a fixed order and taking the first that gives one. A
// variable that is set but empty counts as unset, so the search goes on to the next source.
// host_folders joins the results for the runtime and stops at the first folder it cannot find.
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
    // This value is used as it stands, while the two below get a subfolder: HOME=/home/user gives
    // /home/user/.config/tessora.
    if (auto home = environment("TESSORA_HOME"))
        return *home;
    if (auto config = environment("XDG_CONFIG_HOME"))
        return *config + "/tessora";
    if (auto home = environment("HOME"))
        return *home + "/.config/tessora";
    return base::Error::from_string("no configuration folder: give --home DIR or set TESSORA_HOME");
}

fs::path modules_folder(fs::path const& program)
{
    // Works on the text of the path alone: a program in /opt/cad/bin gives /opt/cad/lib/tessora.
    fs::path const installed = (program / ".." / "lib" / "tessora").lexically_normal();
    std::error_code error;
    // With an error code given, a failed test does not throw but returns false, and so falls back
    // to the program's folder.
    return fs::is_directory(installed, error) ? installed : program;
}

}

base::ErrorOr<fs::path> program_folder()
{
    std::error_code error;
    // On Linux this link leads to the running executable, whatever the working folder or the name
    // it was started by.
    fs::path const program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return base::Error::from_string("cannot find the program's own folder: " + error.message());
    return program.parent_path();
}

base::ErrorOr<rx::RuntimeFolders> host_folders(Options const& options)
{
    auto const program = TRY(program_folder());
    std::error_code error;
    fs::path const current = fs::current_path(error);
    if (error)
        return base::Error::from_string("cannot find the current folder: " + error.message());
    auto configuration = fs::absolute(TRY(configuration_folder(options)), error);
    return rx::RuntimeFolders {
        .modules = modules_folder(program).string(),
        .configuration = configuration.lexically_normal().string(),
        .current = current.string(),
    };
}

base::ErrorOr<fs::path> default_installation_folder()
{
    if (auto data = environment("XDG_DATA_HOME"))
        return fs::path(*data) / "tessora";
    if (auto home = environment("HOME"))
        return fs::path(*home) / ".local" / "share" / "tessora";
    return base::Error::from_string("no installation folder: give --setup DIR or set HOME");
}

}
