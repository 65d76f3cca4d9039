// UNITELAYER through scripts: the two lists at opening and after each merge, the checks that move
// the focus, and where the merged entities end.
#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/layers/DialogViews.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Layers in drawing order 0, D, B, A, one line on each of D, B and A.
std::unique_ptr<db::Database> unsorted_drawing()
{
    return DrawingBuilder {}
        .layer("0")
        .layer("D").line({ 0, 0 }, { 10, 0 })
        .layer("B").line({ 0, 1 }, { 10, 1 })
        .layer("A").line({ 0, 2 }, { 10, 2 })
        .build();
}

// The target field with its entries, and the source check list.
DialogViews unite_views() { return DialogViews(213, { 226, 224 }); }

}

TEST(UniteLayer, OpensWithEveryLayerOnceInEachListTheCheckListSortedTheComboInDrawingOrder)
{
    ModuleHost host("UNITELAYER\n@dialog 213\n@esc\n", unsorted_drawing());
    auto const views = unite_views();
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_EQ(views.seen(), (std::vector<std::string> { "|* 0 D B A / [ ] 0 [ ] A [ ] B [ ] D" }));
    EXPECT_NE(host.output().find("\n层合并:"), std::string::npos);
}

TEST(UniteLayer, AMissingTargetOrSourceMovesTheFocusWithoutAMessage)
{
    struct Case {
        char const* actions;
        int focus;
    };
    Case const cases[] = {
        { "@check 224 A on\n@click 227\n", 226 },
        { "@text 226 B\n@click 227\n", 224 },
        // Characters no layer name may hold: nothing moves, and the name is corrected where it was typed.
        { "@text 226 a<b\n@check 224 A on\n@click 227\n", 226 },
    };
    for (Case const& c : cases) {
        ModuleHost host(std::string("UNITELAYER\n") + c.actions + "@esc\n", unsorted_drawing());
        auto const views = unite_views();
        ASSERT_TRUE(host.run()) << c.actions << ": " << host.failure();
        EXPECT_EQ(views.focus_id(), c.focus) << c.actions;
        EXPECT_TRUE(host.output().ends_with("层合并:\n命令: \n")) << host.output();
        EXPECT_EQ(entity_layers(host.drawing()), "D B A") << c.actions;
        EXPECT_EQ(layer_names(host.drawing()), (std::vector<std::string> { "0", "D", "B", "A" })) << c.actions;
    }
}

TEST(UniteLayer, AfterAMergeBothListsAreReadAgainAndASecondMergeFollowsAtOnce)
{
    ModuleHost host("UNITELAYER\n@text 226 NEW\n@check 224 A on\n@check 224 B on\n@click 227\n"
                    "@choose 226 0\n@check 224 D on\n@click 227\n@esc\n",
        unsorted_drawing());
    auto const views = unite_views();
    ASSERT_TRUE(host.run()) << host.failure();
    auto const seen = views.seen();
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[4], "|* 0 D NEW / [ ] 0 [ ] D [ ] NEW") << "after the first merge";
    EXPECT_EQ(seen.back(), "|* 0 NEW / [ ] 0 [ ] NEW");
    EXPECT_EQ(entity_layers(host.drawing()), "0 NEW NEW");
}

TEST(UniteLayer, ASourceEqualToTheTargetIsPassedOnAndEnterPressesMerge)
{
    ModuleHost host("UNITELAYER\n@text 226 A\n@check 224 A on\n@check 224 B on\n@enter\n@esc\n", unsorted_drawing());
    ASSERT_TRUE(host.run()) << host.failure();
    EXPECT_EQ(entity_layers(host.drawing()), "D A A");
    EXPECT_EQ(layer_names(host.drawing()), (std::vector<std::string> { "0", "D", "A" }));
}
