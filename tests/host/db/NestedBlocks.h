// A drawing whose blocks nest as deep as a test asks, for the walks through block references.
#pragma once

#include "host/db/Database.h"

#include <memory>
#include <string>

namespace db::testing {

// "N1" is inserted at the origin of model space; each block "Nk" holds a line from 0,0 to 1,0
// and a reference at 1,0 to "Nk+1", and the last block only its line. So the line of level k
// lies from k-1,0 to k,0 in world coordinates. The blocks are built from the deepest up.
std::unique_ptr<Database> nested_blocks(int levels);

std::string nested_block_name(int level);

}
