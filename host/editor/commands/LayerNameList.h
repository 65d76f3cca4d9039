// A list of layer names as the command line takes it: names separated by commas, each of which
// may be a wildcard with * (any run of characters) and ? (any one character).
#pragma once

#include "host/db/LayerRecord.h"
#include "host/db/SymbolTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The names of the list without the blanks around them; empty names are dropped.
std::vector<std::string> split_name_list(std::string_view list);

struct LayerMatches {
    std::vector<db::LayerRecord*> layers;  // each once, in the order the list finds them
    std::vector<std::string> unmatched;    // the patterns that found no layer
};
LayerMatches match_layers(db::LayerTable const& layers, std::string_view list);

}
