// A drawing's model space as the frame tests compare it: one line per entity, with its layer and
// the geometry a frame consists of, coordinates rounded to 1e-9.
#pragma once

#include "host/db/Database.h"

#include <string>
#include <vector>

namespace module_test {

// "LWPOLYLINE 图框 closed width 1.2: 25,10 831,10 831,584 25,584",
// "INSERT 图框 标准图签.dwg at 831,10 rotation 1.5707963 scale 1", other entities by type and layer.
std::vector<std::string> model_space_content(db::Database& drawing);

}
