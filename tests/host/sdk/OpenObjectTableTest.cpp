// The table of open objects against a plain map of reader counts: entries opened and released in
// any order, in the small array, across its spill into the hashed table and back, through growth
// and through removals in the middle of probe runs.
#include "host/sdk/OpenObjectTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

TEST(OpenObjectTable, KeepsWhatAMapKeepsThroughAnyOrderOfAddsAndRemovals)
{
    // Around the small array's eight; and few enough distinct handles that runs collide and
    // removals land inside them.
    for (std::uint64_t const distinct : { 10, 3000 }) {
        sdk::OpenObjectTable table;
        std::map<std::uint64_t, int> model;
        std::mt19937_64 random(16);
        std::uniform_int_distribution<std::uint64_t> handles(1, distinct);
        for (int step = 0; step < 200000; ++step) {
            std::uint64_t const handle = handles(random);
            if (random() % 2 == 0 && model.contains(handle)) {
                table.release(handle, false);
                if (--model[handle] == 0)
                    model.erase(handle);
            } else {
                table[handle].readers += 1;
                model[handle] += 1;
            }
            if (step % 997 == 0) {
                for (std::uint64_t h = 1; h <= distinct; ++h) {
                    auto const expected = model.find(h);
                    sdk::OpenObjectTable::Access const* found = table.find(h);
                    ASSERT_EQ(found != nullptr, expected != model.end()) << "handle " << h << " at step " << step;
                    if (found) {
                        ASSERT_EQ(found->readers, expected->second) << "handle " << h;
                    }
                    ASSERT_EQ(table.contains(h), found != nullptr);
                }
            }
        }
        for (auto const& [handle, readers] : model)
            for (int reader = 0; reader < readers; ++reader)
                table.release(handle, false);
        EXPECT_TRUE(table.empty());

        // A writer's entry goes with its release.
        table[7].writer = true;
        EXPECT_TRUE(table.contains(7));
        table.release(7, true);
        EXPECT_TRUE(table.empty());
    }
}

TEST(OpenObjectTable, EntriesKeepTheirAccessWhenTheSmallArraySpillsAndWhenItIsSmallAgain)
{
    sdk::OpenObjectTable table;
    for (int round = 0; round < 2; ++round) {
        for (std::uint64_t handle = 1; handle <= 20; ++handle) {
            table[handle].readers = static_cast<int>(handle);
            for (std::uint64_t earlier = 1; earlier <= handle; ++earlier)
                ASSERT_EQ(table.find(earlier)->readers, static_cast<int>(earlier)) << earlier << " after " << handle;
        }
        for (std::uint64_t handle = 20; handle >= 1; --handle) {
            for (int reader = 0; reader < static_cast<int>(handle); ++reader)
                table.release(handle, false);
            EXPECT_FALSE(table.contains(handle));
            if (handle > 1) {
                ASSERT_EQ(table.find(handle - 1)->readers, static_cast<int>(handle - 1));
            }
        }
        EXPECT_TRUE(table.empty());
    }
}
