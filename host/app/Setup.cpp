// Laying out the installation folder and recording it.
#include "host/app/Setup.h"

#include <system_error>

namespace app {

namespace {

namespace fs = std::filesystem;

// The add-on builds these with backslashes; the host's file layer reads them as folders.
constexpr char const* block_folders[] = { "图框/图签栏", "图框/会签栏" };

// The system's reason goes last, so a message reads "cannot copy to", the path, a colon and the
// reason; what is passed without a trailing space.
base::Error failure(std::string what, fs::path const& path, std::error_code error)
{
    return base::Error::from_string(what + " " + path.string() + ": " + error.message());
}

base::ErrorOr<void> make_folder(fs::path const& path, std::vector<std::string>& done)
{
    std::error_code error;
    // create_directories returns false both when the folder already exists and when it fails, so
    // the next branch tells the two apart. A folder that was there adds no line to done.
    if (fs::create_directories(path, error))
        done.push_back("created " + path.string());
    else if (error || !fs::is_directory(path))
        return failure("cannot create the folder", path, error ? error : std::make_error_code(std::errc::not_a_directory));
    return {};
}

base::ErrorOr<void> copy_drawings(fs::path const& from, fs::path const& to, std::vector<std::string>& done)
{
    std::error_code error;
    // A data folder without this block folder is no error, there is just nothing to copy; nor is
    // there when both paths name the same folder.
    if (!fs::is_directory(from, error) || fs::equivalent(from, to, error))
        return {};
    for (auto const& entry : fs::directory_iterator(from, error)) {
        if (!entry.is_regular_file())
            continue;
        fs::path const target = to / entry.path().filename();
        if (fs::exists(target))
            continue;
        if (!fs::copy_file(entry.path(), target, error))
            return failure("cannot copy to", target, error);
        done.push_back("copied " + target.string());
    }
    // If the folder could not be opened, the iterator equals the end at once, the loop is skipped
    // and the reason is still in error here.
    if (error)
        return failure("cannot read the folder", from, error);
    return {};
}

}

fs::path program_data_folder(fs::path const& program_folder)
{
    // Worked out on the text alone, without following links: "/opt/t/bin" gives
    // "/opt/t/share/tessora".
    return (program_folder / ".." / "share" / "tessora").lexically_normal();
}

base::ErrorOr<std::vector<std::string>> set_up_installation(rx::RegistryFile& machine_registry, fs::path const& folder, fs::path const& data_folder)
{
    std::vector<std::string> done;
    std::error_code error;
    // Made absolute first, so that the recorded path does not depend on the directory the program
    // was started in.
    fs::path const absolute = fs::absolute(folder, error).lexically_normal();
    if (error)
        return failure("cannot find the folder", folder, error);
    for (char const* block_folder : block_folders) {
        TRY(make_folder(absolute / block_folder, done));
        TRY(copy_drawings(data_folder / block_folder, absolute / block_folder, done));
    }
    // The recorded path has no trailing separator: the add-on adds its own.
    std::string recorded = absolute.string();
    // Normalizing keeps a trailing separator, so "/srv/cad/" is cut to "/srv/cad" here; the size
    // test leaves the root "/" whole.
    while (recorded.size() > 1 && recorded.back() == '/')
        recorded.pop_back();
    // Recorded last: a folder or copy that fails returns before this, and the registry keeps what
    // it had.
    TRY(machine_registry.set_value(install_key, install_value, recorded));
    done.push_back("recorded " + std::string(install_key) + " " + std::string(install_value) + " = " + recorded);
    return done;
}

}
