// The layer visibility commands on small drawings, and the selection-to-layers step they share.
#include "module/layers/LayerVisibility.h"

#include "host/db/LayerRecord.h"
#include "host/sdk/AcDbEntity.h"
#include "host/sdk/AcEdPicks.h"
#include "host/sdk/AdsName.h"
#include "tests/host/db/DrawingBuilder.h"
#include "tests/module/ModuleHost.h"

#include <gtest/gtest.h>

using namespace module_test;
using db::testing::DrawingBuilder;

namespace {

// Layers 0, A (two lines), B, C (frozen, off) and D (locked, off); 0 is current.
std::unique_ptr<db::Database> site_layers()
{
    // The builder adds the lines in this order, so model-space index 0 lies on 0, 1 and 2 on A, 3
    // on B, 4 on C and 5 on D. The picks in the command cases count on these positions; a line
    // added in the middle would shift them.
    auto drawing = DrawingBuilder {}
                       .layer("0").line({ 0, 0 }, { 10, 0 })
                       .layer("A").line({ 0, 1 }, { 10, 1 }).line({ 0, 2 }, { 10, 2 })
                       .layer("B").line({ 0, 3 }, { 10, 3 })
                       .layer("C").line({ 0, 4 }, { 10, 4 })
                       .layer("D").line({ 0, 5 }, { 10, 5 })
                       .build();
    auto& frozen = *drawing->layers().find("C");
    VERIFY(!drawing->set_frozen(frozen, true).is_error());
    frozen.set_on(false);
    auto& locked = *drawing->layers().find("D");
    locked.set_locked(true);
    locked.set_on(false);
    // The cases expect 0 to stay current wherever a command does not change it, so it is set here
    // rather than left to the builder.
    VERIFY(!drawing->set_current_layer(*drawing->layers().find("0")).is_error());
    return drawing;
}

// The entities a selection of everything finds in site_layers: on 0, A, A, B and D (C is frozen).
AcDbObjectIdArray selectable_ids()
{
    // The selection runs against the drawing of the running ModuleHost, so a test constructs its
    // host before calling this.
    ads_name all;
    EXPECT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, all), RTNORM);
    std::int32_t length = 0;
    acedSSLength(all, &length);
    AcDbObjectIdArray ids;
    for (std::int32_t i = 0; i < length; ++i) {
        ads_name entity;
        AcDbObjectId id;
        acedSSName(all, i, entity);
        acdbGetObjectId(id, entity);
        ids.append(id);
    }
    // The set is freed once its ids are copied out; the ids stay usable without it.
    acedSSFree(all);
    return ids;
}

// The smart pointer closes the entity on return, so the caller's next read meets an erased object
// under an id that is still not null. A failed ASSERT leaves only this helper, not the calling
// test.
void erase(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbEntity> entity;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->erase(), Acad::eOk);
}

std::vector<std::string> names_of(ArxStringArray const& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.length(); ++i)
        names.push_back(list[i]);
    return names;
}

// Joins the names of the layers that are on, without a separator, which stays readable because the
// names here are one character long: "0AB" means 0, A and B. An empty result means that no layer
// is on.
std::string on_layers(db::Database& drawing)
{
    std::string on;
    for (auto const& name : layer_names(drawing))
        if (layer(drawing, name).is_on())
            on += name;
    return on;
}

}

TEST(LayerVisibility, PickedLayersComeOnceEachInFirstPickedOrderWithoutUnreadableEntities)
{
    ModuleHost host("", site_layers());
    AcDbObjectIdArray const all = selectable_ids();
    ASSERT_EQ(all.length(), 5);
    // Index 3 is the only line on B, so B has to be absent from the result although its id is
    // among the picks.
    erase(all[3]);
    // Traced in order: D, A, the erased line skipped, A again, D again, the null id skipped, then
    // 0. That leaves D, A, 0.
    AcDbObjectIdArray const picked { all[4], all[1], all[3], all[2], all[4], AcDbObjectId::kNull, all[0] };
    EXPECT_EQ(names_of(CollectPickedLayers(picked)), (std::vector<std::string> { "D", "A", "0" }));
    EXPECT_TRUE(CollectPickedLayers({}).isEmpty());
}

TEST(LayerVisibility, ShowingOnlyLayersThatCannotBeReadTurnsEveryLayerOff)
{
    ModuleHost host("", site_layers());
    AcDbObjectIdArray const all = selectable_ids();
    // Only the first of A's two lines is erased. Layer A still has a readable entity, but the pick
    // no longer leads to it.
    erase(all[1]);
    ShowOnlyPickedLayers({ all[1] });
    EXPECT_EQ(on_layers(host.drawing()), "") << "the current layer and 0 too";
}

TEST(LayerVisibility, CommandsOnPickedEntities)
{
    struct Case {
        char const* command;
        char const* prompt;
        std::vector<std::size_t> picks;  // model-space entities, in pick order
        char const* on_after;            // the layers on afterwards, in table order
        char const* current_after;
    };
    // Layers 0, A and B start on. Picks 1, 2, 0 turn off A and 0 and leave B. For SELONELAYER the
    // first pick decides: 5, 3 makes D current and turns it on, while 3, 5 makes B current and
    // leaves D off.
    Case const cases[] = {
        { "OFFONELAYER", "\n关闭指定层:", { 1, 2, 0 }, "B", "0" },
        { "OFFONELAYER", "\n关闭指定层:", {}, "0AB", "0" },
        { "ONONELAYER", "\n显示指定层:", { 2, 1 }, "A", "0" },
        { "ONONELAYER", "\n显示指定层:", { 5 }, "D", "0" },
        { "SELONELAYER", "\n设定当前层:", { 5, 3 }, "0ABD", "D" },
        { "SELONELAYER", "\n设定当前层:", { 3, 5 }, "0AB", "B" },
        { "ONALLLAYER", "\n显示全部层:", {}, "0ABCD", "0" },
    };
    for (auto const& test : cases) {
        auto drawing = site_layers();
        bool const selects = std::string_view(test.command) != "ONALLLAYER";
        std::string script = std::string(test.command) + "\n";
        // An empty pick list still needs a bare Enter to end the selection prompt. The select line
        // is built from the drawing, so this comes before the drawing is moved into the host.
        if (selects)
            script += test.picks.empty() ? "\n" : select_line(*drawing, test.picks);
        ModuleHost host(script, std::move(drawing));
        ASSERT_TRUE(host.run()) << host.failure();
        SCOPED_TRACE(host.output());
        EXPECT_EQ(on_layers(host.drawing()), test.on_after) << test.command;
        EXPECT_EQ(host.drawing().current_layer().name(), test.current_after) << test.command;
        // On and frozen are separate states: after ONALLLAYER, C counts as on and is still frozen.
        EXPECT_TRUE(layer(host.drawing(), "C").is_frozen()) << "visibility commands never thaw";
        EXPECT_TRUE(layer(host.drawing(), "D").is_locked()) << "visibility commands never unlock";
        // The count is of entities, not layers: picks 1, 2, 0 report 3 although they lie on two
        // layers.
        std::string const found = test.picks.empty() ? "" : "\n找到 " + std::to_string(test.picks.size()) + " 个";
        std::string const selection = selects ? "\n选择对象:" + found : "";
        EXPECT_TRUE(host.output().ends_with(test.prompt + selection + "\n命令: \n"))
            << test.command << ": nothing printed after the prompt but the selection's";
    }
}
