// Reading and writing the registry's text file.
#include "host/rx/RegistryFile.h"

#include "host/base/AtomicFile.h"

#include <cerrno>
#include <fstream>
#include <sstream>

namespace rx {

namespace {

// Holds the registry in memory as a map of keys to maps of values and mirrors it to one text file,
// a line at a time. RegistryFile::open parses the whole file into that map, and lookups then read
// memory alone. Writes change the map first and then hand over to save, which builds the complete
// file text again. escaped and unescaped are the two halves of the format, so a change to one
// needs its counterpart in the other.
constexpr std::string_view always_escaped = "%\n\r";

// The characters in "also" are special only at one place in a line and are escaped on top of the
// ones escaped everywhere. With "=[" the name "a=b" becomes "a%3Db".
std::string escaped(std::string_view text, std::string_view also)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (always_escaped.find(c) != std::string_view::npos || also.find(c) != std::string_view::npos) {
            auto const byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Gives 0 to 15, or -1 for any other character. Lower case is accepted too, so "%3d" reads the
// same as the "%3D" that escaped writes.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = base::ascii_upper(c);
    return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: in "a%3" the sign is at 1 and the size is 3, so 1
        // + 2 >= 3 rejects it.
        if (i + 2 >= text.size())
            return std::nullopt;
        int const high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}

base::ErrorOr<RegistryFile> RegistryFile::open(std::string path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Nothing is created on disk here; the path is kept for the first save.
        if (errno == ENOENT)
            return RegistryFile(std::move(path), {});
        return base::Error::from_errno("cannot read " + path, errno);
    }
    Keys keys;
    // Null until the first [key] line. Map nodes do not move, so the pointer stays good while
    // further keys are inserted.
    Values* section = nullptr;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto fault = [&](char const* what) {
            return base::Error::from_string(path + ":" + std::to_string(number) + ": " + what);
        };
        // Binary mode leaves the "\r" of a CRLF line in place. Dropping it loses no data, since a
        // carriage return that belongs to a text is stored as %0D.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // A lone "[" fails the test for the closing bracket, so size() - 2 cannot wrap around.
            auto key = line.back() == ']' ? unescaped(std::string_view(line).substr(1, line.size() - 2)) : std::nullopt;
            if (!key)
                return fault("a key must be written as [key]");
            // A key that appears again, even in other letter case, continues its earlier section.
            section = &keys[*key];
            continue;
        }
        // The first "=" divides the line because names have theirs escaped, while a value may hold
        // bare ones: "a%3Db=c=d" is the name "a=b" with the text "c=d".
        auto const equals = line.find('=');
        if (equals == std::string::npos)
            return fault("a value must be written as name=text");
        if (!section)
            return fault("a value must follow a [key]");
        auto name = unescaped(std::string_view(line).substr(0, equals));
        auto text = unescaped(std::string_view(line).substr(equals + 1));
        if (!name || !text)
            return fault("a % must begin a two-digit hexadecimal escape");
        (*section)[*name] = *text;
    }
    return RegistryFile(std::move(path), std::move(keys));
}

RegistryFile::RegistryFile(std::string path, Keys keys)
    : m_path(std::move(path))
    , m_keys(std::move(keys))
{
}

std::optional<std::string> RegistryFile::value(std::string_view key, std::string_view name) const
{
    auto const section = m_keys.find(key);
    if (section == m_keys.end())
        return std::nullopt;
    auto const found = section->second.find(name);
    if (found == section->second.end())
        return std::nullopt;
    return found->second;
}

base::ErrorOr<void> RegistryFile::set_value(std::string_view key, std::string_view name, std::string_view text)
{
    auto section = m_keys.find(key);
    if (section == m_keys.end())
        section = m_keys.emplace(std::string(key), Values {}).first;
    auto found = section->second.find(name);
    if (found == section->second.end())
        section->second.emplace(std::string(name), std::string(text));
    else
        found->second = std::string(text);
    return save();
}

// Removing what is not there succeeds and leaves the file untouched.
base::ErrorOr<void> RegistryFile::remove_value(std::string_view key, std::string_view name)
{
    auto section = m_keys.find(key);
    if (section == m_keys.end())
        return {};
    auto found = section->second.find(name);
    if (found == section->second.end())
        return {};
    section->second.erase(found);
    // A key goes with its last value, so save does not write a heading with nothing under it.
    if (section->second.empty())
        m_keys.erase(section);
    return save();
}

base::ErrorOr<void> RegistryFile::save() const
{
    std::string text;
    for (auto const& [key, values] : m_keys) {
        text += '[' + escaped(key, "]") + "]\n";
        for (auto const& [name, value] : values)
            text += escaped(name, "=[") + '=' + escaped(value, "") + '\n';
        text += '\n';
    }
    return base::write_file_atomically(m_path, text);
}

}
