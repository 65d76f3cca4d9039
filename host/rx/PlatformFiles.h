// The file layer: paths as the modules build them on their platform, found on this file system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rx {

// Modules write paths in the platform's form: "\" separates folders, a path that begins with
// "\" starts at the root of the file system (the root of the current drive there), and any other
// path starts at the current folder. "/" is a separator too, so a folder recorded on this system
// ("/opt/site") can be joined with a platform tail ("\图框\图签栏"). A drive prefix such as "D:"
// names the one root this system has.
//
// The platform's file names ignore letter case; ours do not. A component that does not exist as
// written is matched without regard to ASCII case among the entries of its folder, so
// "图框\图签栏\A1.DWG" finds "图框/图签栏/a1.dwg". A component that matches nothing stays as
// written, so the resulting path names the file a save would create.
class PlatformFiles {
public:
    explicit PlatformFiles(std::string current_folder);

    std::string const& current_folder() const { return m_current_folder; }
    void set_current_folder(std::string folder) { m_current_folder = std::move(folder); }

    std::string to_host_path(std::string_view platform_path) const;

    // The names (not paths) of the regular files in the folder that match the pattern ("*.dwg":
    // "*" any run, "?" one character, ASCII case ignored), sorted; empty when the folder is missing.
    // A name holding "\" is left out: joined to its folder as modules join names, it would lead
    // elsewhere. A ".." within a name is one file name and stays in its folder.
    std::vector<std::string> find_files(std::string_view platform_folder, std::string_view pattern) const;

private:
    std::string m_current_folder;
};

}
