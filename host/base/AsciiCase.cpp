// ASCII case folding, comparison and hashing.
#include "host/base/AsciiCase.h"

#include <algorithm>

namespace base {

std::string ascii_folded(std::string_view text)
{
    std::string folded(text);
    // Folding goes byte for byte, so the result has the length of the text.
    std::transform(folded.begin(), folded.end(), folded.begin(), ascii_lower);
    return folded;
}

std::string ascii_uppercased(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), ascii_upper);
    return upper;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equals_ignoring_ascii_case(text.substr(0, prefix.size()), prefix);
}

int compare_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    std::size_t const common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Compared as unsigned bytes, so that UTF-8 bytes from 0x80 up sort after ASCII even where
        // char is signed.
        auto const x = static_cast<unsigned char>(ascii_lower(a[i]));
        auto const y = static_cast<unsigned char>(ascii_lower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // With the common part equal the shorter text comes first: "Wall" before "WALL2".
    return a.size() < b.size() ? -1 : 1;
}

std::size_t AsciiCaseInsensitiveHash::operator()(std::string_view text) const
{
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ull;
    for (char c : text) {
        // Folds as the equality does: names that compare equal must hash alike, or a lookup would
        // miss them.
        hash ^= static_cast<unsigned char>(ascii_lower(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

}
