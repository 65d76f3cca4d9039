// DECOMPOSELAYER through scripts: the source ticks as a filter while picking, the picked list and
// its labels, OK and Cancel, and the pause that shows one entity.
#include "host/db/BlockRecord.h"
#include "host/db/LayerRecord.h"
#include "host/sdk/AcEdSysVar.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"
#include "tests/module/layers/DialogViews.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Layers 0, A, B and C with C off; entities 0 and 1 on A, 2 on B, 3 on C, 4 on 0.
std::unique_ptr<db::Database> layered_drawing()
{
    // Each line goes on the layer named last, which is why layer 0 is named again before the final
    // line. The tests pick entities by their place in this order, so a new line belongs at the
    // end.
    auto drawing = DrawingBuilder {}
                       .layer("0")
                       .layer("A").line({ 0, 0 }, { 10, 0 }).line({ 0, 1 }, { 10, 1 })
                       .layer("B").line({ 0, 2 }, { 10, 2 })
                       .layer("C").line({ 0, 3 }, { 10, 3 })
                       .layer("0").line({ 0, 4 }, { 10, 4 })
                       .build();
    // With C off from the start, the tests can tell whether the command gives back the states it
    // found or simply turns every layer on.
    drawing->layers().find("C")->set_on(false);
    return drawing;
}

// The selection is worked out from the drawing itself, so this has to be called before the drawing
// is moved into the host. Only entities on layers ticked at that point of the script can be
// picked.
std::string pick(db::Database& drawing, std::vector<std::size_t> const& entities)
{
    return "@click 205\n" + select_line(drawing, entities);
}

// The picked-entity list.
DialogViews picked_views() { return DialogViews(214, { 232 }); }

}

// The same window is used twice with different ticks. The first finds the one entity on layer 0,
// the second the two on A, so the list ends with three; the entity found first stays listed after
// its layer is unticked.
TEST(DecomposeLayer, OnlyTheFirstLayerIsTickedAtOpeningAndOnlyTickedLayersAreShownWhilePicking)
{
    auto drawing = layered_drawing();
    // A window round everything finds only what is shown: the entity on layer 0.
    ModuleHost host("DECOMPOSELAYER\n@dialog 214\n@click 205\n@select window -5,-5 20,20\n"
                    "@check 224 0 off\n@check 224 A on\n@click 205\n@select window -5,-5 20,20\n@esc\n",
        std::move(drawing));
    DialogViews const views(214, { 226, 224, 232 });
    ASSERT_TRUE(host.run()) << host.failure();
    auto const seen = views.seen();
    EXPECT_EQ(seen.front(), "|0 A B C / [x] 0* [ ] A [ ] B [ ] C / ");
    EXPECT_EQ(seen.back(), "|0 A B C / [ ] 0 [x] A* [ ] B [ ] C / 实体1 实体2 实体3");
    EXPECT_NE(host.output().find("\n层分解:"), std::string::npos);
    EXPECT_NE(host.output().find("\n选择实体:"), std::string::npos);
    EXPECT_EQ(layers_on(host.drawing()), "0 A B") << "the states at opening come back";
}

// A label takes its number from the length of the list at the moment of adding, and is not
// renumbered later. Two entries can therefore carry the same label, and a label does not identify
// an entity.
TEST(DecomposeLayer, AnEntityPickedTwiceIsListedOnceAndLabelsCountThePickedEntities)
{
    struct Case {
        char const* name;
        std::vector<std::vector<std::size_t>> rounds;
        bool remove_second;
        char const* listed;
    };
    Case const cases[] = {
        { "picked twice", { { 0 }, { 0, 1 } }, false, "实体1 实体2" },
        // Three picked, the second removed, one more added: the count is 3 again.
        { "after a removal", { { 0, 1, 2 }, { 4 } }, true, "实体1 实体3 实体3" },
    };
    for (Case const& c : cases) {
        auto drawing = layered_drawing();
        std::string script = "DECOMPOSELAYER\n@check 224 A on\n@check 224 B on\n" + pick(*drawing, c.rounds[0]);
        // Entries are counted from 0 here, so #1 is the second one; taking it out leaves 实体1 and
        // 实体3, and the next pick is the third entry again.
        if (c.remove_second)
            script += "@choose 232 #1\n@click 234\n";
        script += pick(*drawing, c.rounds[1]) + "@esc\n";
        ModuleHost host(script, std::move(drawing));
        auto const views = picked_views();
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(views.seen().back(), c.listed) << c.name;
    }
}

TEST(DecomposeLayer, OkMovesThePickedEntitiesOntoTheTargetAndCancelMovesNothing)
{
    struct Case {
        char const* name;
        char const* ending;
        char const* entities_after;
        std::vector<std::string> layers_after;
    };
    // Entities 0, 2 and 4 are picked, so only the first, third and fifth words change. Entity 1
    // shares layer A with entity 0 and has to stay, which shows that entities are moved and not
    // whole layers.
    Case const cases[] = {
        { "new target", "@text 226 NEW\n@click 1\n", "NEW A NEW C NEW", { "0", "A", "B", "C", "NEW" } },
        { "existing target", "@choose 226 C\n@click 1\n", "C A C C C", { "0", "A", "B", "C" } },
        { "cancel", "@click 2\n", "A A B C 0", { "0", "A", "B", "C" } },
        { "escape", "@esc\n", "A A B C 0", { "0", "A", "B", "C" } },
    };
    for (Case const& c : cases) {
        auto drawing = layered_drawing();
        // The ticks change between the picks, so that each entity is picked under another filter:
        // 0 and A, then A and B, then all three. OK must move the whole list, including entities
        // whose layer was unticked in between.
        std::string const script = "DECOMPOSELAYER\n@check 224 A on\n" + pick(*drawing, { 0 })
            + "@check 224 0 off\n@check 224 B on\n" + pick(*drawing, { 2 }) + "@check 224 0 on\n" + pick(*drawing, { 4 }) + c.ending;
        ModuleHost host(script, std::move(drawing));
        ASSERT_TRUE(host.run()) << c.name << ": " << host.failure();
        EXPECT_EQ(entity_layers(host.drawing()), c.entities_after) << c.name;
        EXPECT_EQ(layer_names(host.drawing()), c.layers_after) << c.name;
        // Five layers mean that NEW was made, and it must be on. Where C is the target it stays
        // off, although entities have moved onto it.
        EXPECT_EQ(layers_on(host.drawing()), c.layers_after.size() == 5 ? "0 A B NEW" : "0 A B") << c.name;
    }
}

TEST(DecomposeLayer, OkWithoutATargetEntitiesOrAUsableNameKeepsTheDialogOpenWithTheFocusThere)
{
    struct Case {
        char const* actions;
        int focus;
    };
    // Control 226 holds the target name and 232 the picked list. The first case has entities but
    // no name, the second a name but no entities, and the third a name with a character that layer
    // names may not contain.
    Case const cases[] = {
        { "PICK@click 1\n", 226 },
        { "@text 226 NEW\n@click 1\n", 232 },
        { "PICK@text 226 a<b\n@click 1\n", 226 },
    };
    for (Case const& c : cases) {
        auto drawing = layered_drawing();
        std::string actions = c.actions;
        // The table cannot hold the pick itself, because the selection depends on the drawing made
        // for each case. The 4 characters of the marker are cut off and the real actions put in
        // front.
        if (actions.starts_with("PICK"))
            actions = "@check 224 A on\n" + pick(*drawing, { 0 }) + actions.substr(4);
        // The dialog is addressed again after the refused OK and then left with escape, so a
        // dialog that had closed would not go unnoticed.
        ModuleHost host("DECOMPOSELAYER\n" + actions + "@dialog 214\n@esc\n", std::move(drawing));
        auto const views = picked_views();
        ASSERT_TRUE(host.run()) << c.actions << ": " << host.failure();
        EXPECT_EQ(views.focus_id(), c.focus) << c.actions;
        EXPECT_EQ(entity_layers(host.drawing()), "A A B C 0") << c.actions;
        EXPECT_EQ(layer_names(host.drawing()), (std::vector<std::string> { "0", "A", "B", "C" })) << c.actions;
    }
}

TEST(DecomposeLayer, ADoubleClickShowsTheEntityAndGivesBackTheViewAndOsmodeWhateverEndsThePause)
{
    // The pause is ended in turn by escape, by an empty line and by a typed point.
    for (char const* answer : { "@esc", "", "3,4" }) {
        auto drawing = layered_drawing();
        // The window from 100,100 to 300,200 has its centre at 200,150, far from the entities near
        // the origin. Showing the entity has to move the view, so finding the old centre
        // afterwards proves that it was put back. OSMODE is set first for the same reason.
        std::string const script = "OSMODE\n37\nZOOM\nW\n100,100\n300,200\nDECOMPOSELAYER\n@check 224 A on\n" + pick(*drawing, { 1 })
            + "@dblclick 232 实体1\n" + answer + "\n@esc\n";
        ModuleHost host(script, std::move(drawing));
        ASSERT_TRUE(host.run()) << answer << ": " << host.failure();
        // The checks below do not name the answer themselves; the trace adds it to their failure
        // messages.
        SCOPED_TRACE(answer);
        EXPECT_NE(host.output().find("\n按任意键继续..."), std::string::npos);
        resbuf osmode, centre;
        // The value is read from the result buffer next, so a failed call must stop the test here.
        ASSERT_EQ(acedGetVar("OSMODE", &osmode), RTNORM);
        EXPECT_EQ(osmode.resval.rint, 37);
        ASSERT_EQ(acedGetVar("VIEWCTR", &centre), RTNORM);
        EXPECT_NEAR(centre.resval.rpoint[0], 200, 1e-6);
        EXPECT_NEAR(centre.resval.rpoint[1], 150, 1e-6);
    }
}
