// The nested-blocks drawing, built through the drawing builder.
#include "tests/host/db/NestedBlocks.h"

#include "tests/host/db/DrawingBuilder.h"

namespace db::testing {

std::string nested_block_name(int level) { return "N" + std::to_string(level); }

std::unique_ptr<Database> nested_blocks(int levels)
{
    DrawingBuilder builder;
    // Goes from the deepest block up, so each reference names a block already defined. For three
    // levels it builds N3 with its line alone, then N2 with N3, then N1 with N2.
    for (int level = levels; level >= 1; --level) {
        builder.block(nested_block_name(level)).line({ 0, 0 }, { 1, 0 });
        if (level < levels)
            builder.insert(nested_block_name(level + 1), { 1, 0 });
        builder.end_block();
    }
    builder.insert(nested_block_name(1), { 0, 0 });
    return builder.build();
}

}
