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

// The blocks a block's references show, in the order they appear.
std::vector<BlockRecord const*> referenced_blocks(BlockRecord const& block)
{
    std::vector<BlockRecord const*> blocks;
    for (Entity const* entity : block.entities()) {
        if (entity->type() == ObjectType::BlockReference)
            blocks.push_back(&static_cast<BlockReference const*>(entity)->block());
    }
    return blocks;
}

}

bool reference_would_loop(BlockRecord const& referenced, BlockRecord const& owner)
{
    if (&referenced == &owner)
        return true;
    // Most blocks hold no references at all (the grid's cross, a title block); a grid appends
    // millions of references to one of them, so it is looked at without the walk's bookkeeping.
    auto const entities = referenced.entities();
    if (std::none_of(entities.begin(), entities.end(), [](Entity const* entity) { return entity->type() == ObjectType::BlockReference; }))
        return false;
    // A block still open on the stack when met again closes a loop; a finished one is known clean.
    enum class Walk { Open, Done };
    std::unordered_map<BlockRecord const*, Walk> seen;
    struct Step {
        BlockRecord const* block;
        std::vector<BlockRecord const*> below;
        std::size_t next { 0 };
    };
    std::vector<Step> stack;
    auto const enter = [&](BlockRecord const& block) {
        seen.emplace(&block, Walk::Open);
        stack.push_back({ &block, referenced_blocks(block) });
    };
    enter(referenced);
    while (!stack.empty()) {
        Step& top = stack.back();
        if (top.next == top.below.size()) {
            seen[top.block] = Walk::Done;
            stack.pop_back();
            continue;
        }
        BlockRecord const* block = top.below[top.next++];
        if (block == &owner)
            return true;
        auto const known = seen.find(block);
        if (known == seen.end())
            enter(*block);
        else if (known->second == Walk::Open)
            return true;
    }
    return false;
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
