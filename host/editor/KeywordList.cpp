// Keyword lists and their abbreviation rule.
#include "host/editor/KeywordList.h"

#include "host/base/AsciiCase.h"

namespace editor {

// Splits a prompt's list into keywords and finds the first one that typed input abbreviates. The
// capitals in a keyword set how much of it must be typed, and when an input fits several keywords
// the earlier one wins.
KeywordList KeywordList::parse(std::string_view list)
{
    KeywordList result;
    size_t at = 0;
    while (at < list.size()) {
        size_t const start = list.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        size_t const end = std::min(list.find(' ', start), list.size());
        result.m_keywords.emplace_back(list.substr(start, end - start));
        at = end;
    }
    return result;
}

namespace {

bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }

bool abbreviates(std::string_view input, std::string_view keyword)
{
    if (input.empty())
        return false;
    std::string capitals;
    size_t last_capital = std::string_view::npos;
    for (size_t i = 0; i < keyword.size(); ++i) {
        if (is_capital(keyword[i])) {
            capitals.push_back(keyword[i]);
            last_capital = i;
        }
    }
    if (capitals.empty())
        return base::equals_ignoring_ascii_case(input, keyword);
    if (base::equals_ignoring_ascii_case(input, capitals))
        return true;
    // A longer abbreviation must be a prefix that reaches past the last capital. In "eXit" that
    // capital is at index 1, so two letters are needed: "ex" passes and "e" does not.
    return input.size() > last_capital && input.size() <= keyword.size() && base::starts_with_ignoring_ascii_case(keyword, input);
}

}

std::optional<std::string> KeywordList::match(std::string_view input) const
{
    for (auto const& keyword : m_keywords)
        if (abbreviates(input, keyword))
            return keyword;
    return std::nullopt;
}

}
