// How deep walks through block references go: one bound for extents, plots, picks and selections.
#pragma once

namespace db {

class BlockRecord;
class Database;

// Levels of block references a walk looks into below model space. A drawing program refuses
// reference loops and nobody nests blocks this deep on purpose, but a file may hold either;
// each walk recurses per level, so the bound is what keeps the stack safe.
constexpr int block_nesting_limit = 32;

// Whether a walk looks into a reference met at this depth (0 for one in model space, 1 for one
// inside the block that a model-space reference shows, and so on).
constexpr bool enters_reference_at(int depth) { return depth < block_nesting_limit; }

// Whether model space reaches references that the walks leave out: a chain of more than
// block_nesting_limit blocks, or a reference loop. Walks each block once, without recursion.
bool nests_past_limit(Database const& database);

// Whether a reference to `referenced` placed in `owner` makes blocks refer to themselves: owner
// is reached from referenced (a block holding itself, or a cycle of blocks), or a loop already lies
// below referenced. Walks each block once, without recursion, so that the deepest drawing is safe.
bool reference_would_loop(BlockRecord const& referenced, BlockRecord const& owner);

}
