// Name lists and wildcards, matched the way the layer table compares names.
#include "host/editor/commands/LayerNameList.h"

#include "host/base/Wildcard.h"

#include <algorithm>

namespace editor {

namespace {

// Strips spaces only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view trimmed(std::string_view text)
{
    size_t const first = text.find_first_not_of(' ');
    // Text that is empty or all blanks leaves here; substr would throw on a start of npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Decides in match_layers between a direct lookup and a walk over every layer.
bool has_wildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

}

std::vector<std::string> split_name_list(std::string_view list)
{
    std::vector<std::string> names;
    while (true) {
        size_t const comma = list.find(',');
        // Without a comma, substr runs to the end and takes the last name. "0, ,DIM" gives "0" and
        // "DIM".
        if (auto const name = trimmed(list.substr(0, comma)); !name.empty())
            names.emplace_back(name);
        if (comma == std::string_view::npos)
            return names;
        list.remove_prefix(comma + 1);
    }
}

LayerMatches match_layers(db::LayerTable const& layers, std::string_view list)
{
    LayerMatches matches;
    // Keeps a layer that several patterns find from being changed twice. For "A*,AB" the layer AB
    // is added once, yet the second pattern still counts as found and is not reported as
    // unmatched.
    auto const add = [&](db::LayerRecord* layer) {
        if (std::find(matches.layers.begin(), matches.layers.end(), layer) == matches.layers.end())
            matches.layers.push_back(layer);
    };
    for (auto const& pattern : split_name_list(list)) {
        bool found = false;
        if (!has_wildcard(pattern)) {
            if (auto* layer = layers.find(pattern)) {
                found = true;
                add(layer);
            }
        } else {
            for (db::LayerRecord* layer : layers.records()) {
                if (base::matches_wildcard(layer->name(), pattern)) {
                    found = true;
                    add(layer);
                }
            }
        }
        if (!found)
            matches.unmatched.push_back(pattern);
    }
    return matches;
}

}
