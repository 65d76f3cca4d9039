// Mapping of platform paths onto a case-sensitive POSIX file system.
#include "host/rx/PlatformFiles.h"

#include "host/base/AsciiCase.h"
#include "host/base/Wildcard.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace rx {

namespace fs = std::filesystem;

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool has_drive_prefix(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::vector<std::string_view> components_of(std::string_view path)
{
    std::vector<std::string_view> components;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || is_separator(path[i])) {
            if (i > start)
                components.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return components;
}

// The entry of the folder spelled like the component but for ASCII case; the component itself
// when it exists as written or nothing matches.
std::string existing_spelling(fs::path const& folder, std::string_view component)
{
    std::error_code error;
    if (component == "." || component == ".." || fs::exists(folder / component, error))
        return std::string(component);
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (base::equals_ignoring_ascii_case(name, component))
            return name;
    }
    return std::string(component);
}

}

PlatformFiles::PlatformFiles(std::string current_folder)
    : m_current_folder(std::move(current_folder))
{
}

std::string PlatformFiles::to_host_path(std::string_view platform_path) const
{
    if (has_drive_prefix(platform_path))
        platform_path.remove_prefix(2);
    bool const from_root = !platform_path.empty() && is_separator(platform_path.front());
    fs::path path = from_root ? fs::path("/") : fs::path(m_current_folder);
    for (auto component : components_of(platform_path))
        path /= existing_spelling(path, component);
    return path.string();
}

std::vector<std::string> PlatformFiles::find_files(std::string_view platform_folder, std::string_view pattern) const
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(to_host_path(platform_folder), error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        // Here "\" is a letter of a name; a module joins the name to its folder with "\" and the
        // path would name another file, perhaps outside the folder ("..\..\x.dwg").
        if (name.find('\\') != std::string::npos)
            continue;
        if (entry->is_regular_file(error) && base::matches_wildcard(name, pattern))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}
