// Mapping of platform paths onto a case-sensitive POSIX file system.
#include "host/rx/PlatformFiles.h"

#include "host/base/AsciiCase.h"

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

// "?" stands for a character, which in UTF-8 may be several bytes.
size_t after_character(std::string_view text, size_t at)
{
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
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
        if (entry->is_regular_file(error) && matches_file_pattern(name, pattern))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool matches_file_pattern(std::string_view name, std::string_view pattern)
{
    // Greedy matching with one backtrack point: the last "*" seen.
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            n = after_character(name, n);
            ++p;
        } else if (p < pattern.size() && base::ascii_lower(pattern[p]) == base::ascii_lower(name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}
