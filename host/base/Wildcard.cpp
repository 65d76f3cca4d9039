// Greedy matching with one backtrack point, the last "*" seen: linear in practice, never exponential.
#include "host/base/Wildcard.h"

#include "host/base/AsciiCase.h"

namespace base {

namespace {

// Steps over at least one byte, then over continuation bytes, so malformed text still moves
// forward.
size_t after_character(std::string_view text, size_t at)
{
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

}

bool matches_wildcard(std::string_view name, std::string_view pattern)
{
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            n = after_character(name, n);
            ++p;
        } else if (p < pattern.size() && ascii_lower(pattern[p]) == ascii_lower(name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // The last star takes one more byte and the pattern after it is tried again: "*ab" on
            // "aab" fails at the second a, resumes at 1 and matches.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // The name is used up, and stars left over match an empty run.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}
