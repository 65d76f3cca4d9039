// ASCII-only case folding: safe on UTF-8, since no byte of a multi-byte sequence is ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

constexpr char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ascii_folded(std::string_view text);
std::string ascii_uppercased(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);
bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view prefix);
// <0, 0, >0 as the folded strings compare.
int compare_ignoring_ascii_case(std::string_view a, std::string_view b);

// Hash and equality for unordered containers keyed by names that compare without regard to case.
struct AsciiCaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct AsciiCaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return equals_ignoring_ascii_case(a, b); }
};

}
