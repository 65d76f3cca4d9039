// Comparing a plotted picture with a reference picture kept in the source tree.
#pragma once

#include <string>

namespace plot::testing {

// True when the pictures are the same size with the same pixels. On a mismatch the actual
// picture is kept as NAME.out.png and the differing pixels are marked red in NAME.diff.png,
// both beside the reference. With TESSORA_UPDATE_PICTURES set in the environment, as for the
// other pictures of the guide, the actual picture replaces the reference instead.
bool matches_reference(std::string const& actual_path, std::string const& reference_path);

}
