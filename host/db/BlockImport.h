// Copying a whole drawing into another as a block definition, as a title block file is inserted.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/db/Database.h"

#include <string>

namespace db {

// A new block `name` in target holding copies of the source's live model-space entities, in
// order, with the block origin at the world origin. Layers and text styles the entities use are
// matched by name in the target and created there, with the source's properties, where missing;
// linetypes are matched by name and fall back to ByLayer. A block the source's references name
// is used as the target has it or else copied too, under its own name. Reactors, extension
// dictionaries and extended data stay behind: they point into the source drawing.
// Refuses a name the target's block table has.
base::ErrorOr<BlockRecord*> import_as_block(Database& target, Database const& source, std::string const& name);

}
