// The nesting check walks blocks depth first on an explicit stack, since the drawings it guards
// against are exactly those too deep for recursion.
#include "host/db/BlockNesting.h"

#include "host/db/BlockReference.h"
#include "host/db/Database.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace db {

namespace {

// Levels of references below a block, counted up to one past the limit: deeper is all the same.
constexpr int past_limit = block_nesting_limit + 1;

struct Visit {
    BlockRecord const* block;
    LiveRange<Entity>::Iterator next;
    LiveRange<Entity>::Iterator end;
    int levels { 0 };
};

}

bool nests_past_limit(Database const& database)
{
    // A block on the stack counts as past the limit when met again: that reference closes a loop.
    std::unordered_map<BlockRecord const*, int> levels_below;
    std::vector<Visit> stack;
    auto const visit = [&](BlockRecord const& block) {
        levels_below.emplace(&block, past_limit);
        auto const entities = block.entities();
        stack.push_back({ &block, entities.begin(), entities.end() });
    };
    visit(database.model_space());
    while (true) {
        Visit& top = stack.back();
        if (top.next == top.end) {
            int const levels = top.levels;
            levels_below[top.block] = levels;
            stack.pop_back();
            if (stack.empty())
                return levels > block_nesting_limit;
            stack.back().levels = std::max(stack.back().levels, std::min(levels + 1, past_limit));
            continue;
        }
        Entity const* entity = *top.next++;
        if (entity->type() != ObjectType::BlockReference)
            continue;
        BlockRecord const& block = static_cast<BlockReference const*>(entity)->block();
        if (auto const known = levels_below.find(&block); known != levels_below.end())
            top.levels = std::max(top.levels, std::min(known->second + 1, past_limit));
        else
            visit(block);
    }
}

}
