// A store of text values by key and value name, kept in one file: the machine-wide registry
// and the per-user store are two of them.
#pragma once

#include "host/base/AsciiCase.h"
#include "host/base/ErrorOr.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rx {

// Keys ("SOFTWARE\KORVALEN\TOVIX\V5") and value names compare without regard to ASCII case and
// keep the spelling they were first written with, as the platform's registry does.
//
// The file is text, one section per key:
//     [SOFTWARE\KORVALEN\TOVIX\V5]
//     installPath=/opt/tessora
// Line breaks and "%" in keys, names and values, "]" in keys, "[" and "=" in names are written as
// %XX escapes, so any text survives; backslashes stay as they are. Every change rewrites the
// file atomically, so a crash never leaves half a registry.
class RegistryFile {
public:
    // A missing file is an empty store; a malformed line is an error naming file and line.
    static base::ErrorOr<RegistryFile> open(std::string path);

    std::string const& path() const { return m_path; }

    std::optional<std::string> value(std::string_view key, std::string_view name) const;
    base::ErrorOr<void> set_value(std::string_view key, std::string_view name, std::string_view text);
    base::ErrorOr<void> remove_value(std::string_view key, std::string_view name);

private:
    struct Less {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return base::compare_ignoring_ascii_case(a, b) < 0; }
    };
    using Values = std::map<std::string, std::string, Less>;
    using Keys = std::map<std::string, Values, Less>;

    RegistryFile(std::string path, Keys keys);
    base::ErrorOr<void> save() const;

    std::string m_path;
    Keys m_keys;
};

}
