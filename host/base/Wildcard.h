// Names matched against patterns with * (any run of characters) and ? (any one character).
#pragma once

#include <string_view>

namespace base {

// ASCII letter case is ignored; ? stands for one UTF-8 character, however many bytes it takes.
bool matches_wildcard(std::string_view name, std::string_view pattern);

}
