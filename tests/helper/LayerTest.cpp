// Layer operations of the helper on small drawings: visibility, current layer, emptying, deleting, merging.
#include "helper/ArxEntity.h"
#include "helper/ArxLayer.h"
#include "tests/helper/HelperSession.h"

#include "host/db/LayerRecord.h"
#include "host/db/Line.h"
#include "host/sdk/AcDbEntity.h"

using db::testing::DrawingBuilder;

namespace {

// Looks the name up without regard to case and gives null when no such layer exists. Tests that
// expect the layer to be there use the result unchecked.
db::LayerRecord* layer(HelperSession& session, std::string_view name)
{
    return session.drawing().layers().find(name);
}

}

TEST(HelperLayers, NamesStatesAndVisibilityOfAnyLayer)
{
    DrawingBuilder builder;
    builder.layer("Walls").layer("Doors");
    HelperSession session(builder);
    ArxStringArray names;
    ASSERT_TRUE(ArxLayer::Arx_GetCLayerNameArr(names));
    // Layer 0 comes first although the builder was never asked for it; the others follow in the
    // order they were made.
    EXPECT_EQ(names, (ArxStringArray { "0", "Walls", "Doors" }));

    // The current layer and "0" may be turned off like any other.
    for (char const* name : { "0", "walls" })
        EXPECT_TRUE(ArxLayer::Arx_SetLayerOffState(name, true)) << name;
    EXPECT_FALSE(layer(session, "Walls")->is_on());
    AcArray<int> states;
    // One missing name makes the call return false, yet the states are filled in for all four
    // names. The missing layer gets 0, the same as a layer that is on, so only the return value
    // tells them apart.
    EXPECT_FALSE(ArxLayer::Arx_GetLayerOffState({ "0", "Doors", "Missing", "WALLS" }, states));
    EXPECT_EQ(states, (AcArray<int> { 1, 0, 0, 1 }));
    EXPECT_FALSE(ArxLayer::Arx_SetLayerOffState("Missing", true));

    EXPECT_TRUE(ArxLayer::Arx_JudgeExistLayer("DOORS"));
    EXPECT_FALSE(ArxLayer::Arx_JudgeExistLayer("Missing"));
    EXPECT_EQ(ArxLayer::Arx_FindLayerFromName("doors"), session.idOf(layer(session, "Doors")));
    EXPECT_TRUE(ArxLayer::Arx_FindLayerFromName("Missing").isNull());
}

TEST(HelperLayers, ThreeFalseFlagsMakeALayerErasableAndTheCurrentLayerIsNeverFrozen)
{
    DrawingBuilder builder;
    builder.layer("Hidden");
    HelperSession session(builder);
    db::LayerRecord* hidden = layer(session, "Hidden");
    // Freezing goes through the drawing, which can refuse it, so the result is checked. The lock
    // and the off state are set on the record itself.
    ASSERT_FALSE(session.drawing().set_frozen(*hidden, true).is_error());
    hidden->set_locked(true);
    hidden->set_on(false);
    // False for all three flags undoes all three states: the layer is thawed, unlocked and turned
    // on.
    EXPECT_TRUE(ArxLayer::Arx_SetLayerState("Hidden", false, false, false));
    EXPECT_FALSE(hidden->is_frozen());
    EXPECT_FALSE(hidden->is_locked());
    EXPECT_TRUE(hidden->is_on());

    // Turning layer 0 off by itself is accepted in the test above. Here it is asked for along with
    // freezing the current layer, and the whole call is refused, so the layer must stay on and
    // unlocked.
    EXPECT_FALSE(ArxLayer::Arx_SetLayerState("0", true, true, true)) << "layer 0 is current";
    EXPECT_TRUE(layer(session, "0")->is_on()) << "a refused change changes nothing";
    EXPECT_FALSE(layer(session, "0")->is_locked());
}

TEST(HelperLayers, CreatingAndMakingCurrentReturnTheLayerThatWasCurrent)
{
    DrawingBuilder builder;
    builder.layer("Walls");
    HelperSession session(builder);
    AcDbObjectId const zero = session.database().clayer();
    AcDbObjectId const created = ArxLayer::Arx_CreateLayer("Doors");
    ASSERT_FALSE(created.isNull());
    EXPECT_EQ(layer(session, "Doors")->colour(), 7);
    // The name differs only in case and the colour is another one, but the id must be that of the
    // layer made before.
    EXPECT_EQ(ArxLayer::Arx_CreateLayer("DOORS", 3), created) << "an existing layer is found, not made again";
    EXPECT_TRUE(ArxLayer::Arx_CreateLayer("").isNull());

    // The layer does not exist yet, so it is created with colour 7 and made current. The value
    // returned is the id of the layer that was current before, which lets a caller go back to it.
    EXPECT_EQ(ArxLayer::Arx_setLayer("图框"), zero);
    EXPECT_EQ(session.drawing().current_layer().name(), "图框");
    EXPECT_EQ(layer(session, "图框")->colour(), 7);
    EXPECT_EQ(ArxLayer::Arx_setLayer("walls"), session.idOf(layer(session, "图框")));
    EXPECT_EQ(session.drawing().current_layer().name(), "Walls");
}

TEST(HelperLayers, EmptyingALayerErasesItsEntitiesInModelAndPaperSpaceOnly)
{
    DrawingBuilder builder;
    builder.layer("Frame").line({ 0, 0 }, { 10, 0 }).line({ 0, 1 }, { 10, 1 });
    builder.block("Title").layer("Frame").line({ 0, 0 }, { 5, 5 }).end_block();
    builder.layer("Other").line({ 0, 2 }, { 10, 2 });
    HelperSession session(builder);
    db::Database& core = session.drawing();
    db::LayerRecord* frame = layer(session, "Frame");
    auto& paper = core.paper_space();
    auto line = std::make_unique<db::Line>(base::Point3 { 0, 5, 0 }, base::Point3 { 1, 5, 0 });
    // The line is first appended to paper space, which takes it over, and then put on the layer.
    // With two lines in model space and one in the block, the layer now has four entities.
    core.set_layer(core.append(paper, std::move(line)), *frame);

    {
        // One open entity is enough to refuse the whole call, so the other three must survive as
        // well. The pointer closes the entity at the end of this block; otherwise the second
        // attempt would be refused too.
        AcDbObjectPointer<AcDbEntity> held(session.idOf(core.model_space().all_entities()[0]), AcDb::kForRead);
        ASSERT_EQ(held.openStatus(), Acad::eOk);
        EXPECT_FALSE(ArxLayer::Arx_DelLayerEnt("Frame")) << "an entity of the layer is open";
        EXPECT_EQ(frame->entities().size(), 4u) << "and nothing is erased";
    }
    EXPECT_TRUE(ArxLayer::Arx_DelLayerEnt("frame"));
    ASSERT_EQ(frame->entities().size(), 1u) << "the block definition keeps its line";
    // The one entity left must belong to the block Title, which shows that the paper space line
    // went along with those in model space.
    EXPECT_EQ(frame->entities()[0]->owner(), core.blocks().find("Title")->handle());
    EXPECT_EQ(layer(session, "Other")->entities().size(), 1u);
    EXPECT_FALSE(ArxLayer::Arx_DelLayerEnt("Missing"));
}

TEST(HelperLayers, DeletingALayerRecordIsRefusedForTheLayersTheDrawingNeeds)
{
    DrawingBuilder builder;
    builder.layer("Defpoints").layer("Xref|Walls").layer("Bound").layer("InBlock");
    builder.block("B").layer("InBlock").line({ 0, 0 }, { 1, 1 }).end_block();
    builder.layer("Used").line({ 0, 0 }, { 1, 0 }).layer("Current").layer("Empty").layer("Flagged");
    HelperSession session(builder);
    // Flagged is otherwise as empty and unused as Empty, which can be deleted, so the flag value
    // alone must bring about the refusal.
    layer(session, "Flagged")->set_flags(16);
    // Current has no entities either, so being the current layer is the only thing that protects
    // it.
    ASSERT_FALSE(session.drawing().set_current_layer(*layer(session, "Current")).is_error());

    struct Case {
        char const* name;
        int deleted;
    };
    // InBlock is used only inside a block definition, and that counts as use. Bound is refused by
    // nothing and goes like Empty. Some names are given in another case to show that the rules
    // ignore it.
    for (Case c : { Case { "0", 0 }, { "DEFPOINTS", 0 }, { "Xref|Walls", 0 }, { "Flagged", 0 }, { "InBlock", 0 }, { "Used", 0 },
             { "current", 0 }, { "Missing", 0 }, { "empty", 1 }, { "Bound", 1 } }) {
        EXPECT_EQ(ArxLayer::Arx_DelLayerRedcord(c.name), c.deleted) << c.name;
        // A layer must still be found exactly when it was not deleted. Missing is left out because
        // it was never there: it gives 0 and is not found either.
        EXPECT_EQ(layer(session, c.name) != nullptr, c.deleted == 0 && std::string_view(c.name) != "Missing") << c.name;
    }
}

TEST(HelperLayers, UnitingMovesEveryEntityOntoTheTargetAndDeletesTheSources)
{
    DrawingBuilder builder;
    builder.layer("A").line({ 0, 0 }, { 1, 0 }).layer("B").line({ 0, 1 }, { 1, 1 });
    builder.block("Blk").layer("B").line({ 0, 0 }, { 2, 2 }).end_block();
    builder.layer("Keep").line({ 0, 3 }, { 1, 3 });
    HelperSession session(builder);
    ASSERT_FALSE(session.drawing().set_current_layer(*layer(session, "B")).is_error());
    // The pointer is kept across the merge, so the check below also shows that the same entity is
    // moved and not replaced by a copy.
    db::Entity* blockLine = session.drawing().blocks().find("Blk")->all_entities()[0];

    {
        // The open entity sits in a block definition and not in model space, and still stops the
        // merge. Layer B keeps both its entities, one in each place.
        AcDbObjectPointer<AcDbEntity> held(session.idOf(blockLine), AcDb::kForRead);
        EXPECT_FALSE(ArxLayer::Arx_UniteLayer({ "B" }, "Merged")) << "an entity of the source is open";
        EXPECT_EQ(layer(session, "B")->entities().size(), 2u) << "and nothing moves";
    }
    // The target is also listed among the sources and does not exist yet. It must be created and
    // must not be deleted with the others. The three entities come from A, from B in model space
    // and from B in the block.
    EXPECT_TRUE(ArxLayer::Arx_UniteLayer({ "A", "b", "Merged" }, "Merged"));
    db::LayerRecord* merged = layer(session, "Merged");
    ASSERT_NE(merged, nullptr) << "the target is created";
    EXPECT_EQ(merged->entities().size(), 3u);
    EXPECT_EQ(blockLine->layer(), merged) << "block definitions are merged too";
    EXPECT_EQ(layer(session, "A"), nullptr);
    EXPECT_EQ(layer(session, "B"), nullptr) << "the current source gives way to the target";
    EXPECT_EQ(&session.drawing().current_layer(), merged);
    EXPECT_EQ(layer(session, "Keep")->entities().size(), 1u);

    // Neither an empty target name nor an empty list of sources is accepted, and Keep, named once
    // as source and once as target, must survive both calls.
    EXPECT_FALSE(ArxLayer::Arx_UniteLayer({ "Keep" }, ""));
    EXPECT_FALSE(ArxLayer::Arx_UniteLayer({}, "Keep"));
    EXPECT_NE(layer(session, "Keep"), nullptr);
}

TEST(HelperEntities, LayerAndColourOfLiveEntitiesOnly)
{
    DrawingBuilder builder;
    builder.layer("Walls").line({ 0, 0 }, { 1, 0 }).layer("Doors").line({ 0, 1 }, { 1, 1 });
    HelperSession session(builder);
    AcDbObjectId const doorLine = session.lastEntity();
    AcDbObjectId const wallLine = session.idOf(session.drawing().model_space().all_entities()[0]);
    std::string name = "unchanged";
    EXPECT_TRUE(ArxEntity::Arx_GetEntLayer(wallLine, name));
    EXPECT_EQ(name, "Walls");

    EXPECT_TRUE(ArxEntity::Arx_ChangeEntLayer(wallLine, ArxLayer::Arx_FindLayerFromName("Doors")));
    EXPECT_TRUE(ArxEntity::Arx_ChangeEntColor(wallLine, 31));
    db::Entity const* moved = session.drawing().model_space().all_entities()[0];
    EXPECT_EQ(moved->layer()->name(), "Doors");
    EXPECT_EQ(moved->colour(), 31);
    // Colour indexes end at 256, so 300 is refused.
    EXPECT_FALSE(ArxEntity::Arx_ChangeEntColor(wallLine, 300));

    ASSERT_FALSE(session.drawing().erase(*session.drawing().model_space().all_entities()[1]).is_error());
    name = "unchanged";
    AcDbObjectId const layerId = ArxLayer::Arx_FindLayerFromName("Doors");
    // Three kinds of id that give no layer: an entity erased just above, a live object that is not
    // an entity, and null. The name passed in must stay as it was each time.
    for (AcDbObjectId id : { doorLine, layerId, AcDbObjectId::kNull }) {
        EXPECT_FALSE(ArxEntity::Arx_GetEntLayer(id, name));
        EXPECT_EQ(name, "unchanged");
    }
}
