// The keywords a prompt accepts, and matching of what the user typed against them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

class KeywordList {
public:
    // Keywords separated by blanks, as an input request's keyword list gives them ("Select ", "Y N ").
    static KeywordList parse(std::string_view list);

    bool is_empty() const { return m_keywords.empty(); }
    std::vector<std::string> const& keywords() const { return m_keywords; }

    // The first keyword, as written in the list, that the input abbreviates. The capital letters
    // of a keyword mark its shortest abbreviation: "Select" accepts S, se and select, "eXit" accepts
    // x, ex and exit; a keyword without capitals must be typed whole. Letter case is ignored.
    std::optional<std::string> match(std::string_view input) const;

private:
    std::vector<std::string> m_keywords;
};

}
