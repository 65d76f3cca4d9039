// What a grid left in a drawing, in words a test can compare: each member of a group as one line.
#pragma once

#include "host/db/Database.h"

#include <string>
#include <string_view>
#include <vector>

namespace grid_test {

// "TEXT Y50 at 50,45 turn 1.5708 h5 c31 X-Y", "INSERT CoorNet at 50,50 c31 X-Y",
// "LINE 50,50 to 200,50 c31 lw25 X-Y"; coordinates world, rounded to 1e-6.
std::string describe(db::Entity const& entity);
// The live members of the group of that name in the group dictionary, in group order; empty when
// there is no such group.
std::vector<std::string> group_members(db::Database const& drawing, std::string_view group_name);
// Names of the groups in the group dictionary, in dictionary order.
std::vector<std::string> group_names(db::Database const& drawing);
// Each line of the block definition: "LINE -5,0 to 5,0 c31 lw25 0".
std::vector<std::string> block_entities(db::Database const& drawing, std::string_view block_name);

}
