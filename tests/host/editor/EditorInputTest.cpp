// Picking and selecting entities, and the host's ZOOM and UCS commands as a user types them.
#include "EditorSession.h"
#include "tests/host/db/NestedBlocks.h"

#include "host/db/LayerRecord.h"

using namespace editor;
using editor::testing::EditorSession;

namespace {

// A line on A, a circle on B, a line on C (off) drawn over the first, and last a line on B that
// ends on the circle.
struct PickDrawing {
    PickDrawing()
    {
        db::testing::DrawingBuilder builder;
        builder.layer("A").line({ 0, 0 }, { 100, 0 }).layer("B").circle({ 50, 50 }, 10).layer("C").line({ 0, 0 }, { 100, 0 });
        builder.layer("B").line({ 40, 50 }, { 60, 50 });
        // The handles are read before build() gives the database away. They follow drawing order:
        // 0 is the line on A, 1 the circle, 2 the line on C and 3 the short line on B. The tests
        // name entities by these indexes.
        auto const entities = builder.database().model_space().all_entities();
        for (auto* entity : entities)
            handles.push_back(entity->handle());
        // Switching the layer off last leaves its line in the drawing with a handle, so tests can
        // tell "not shown" from "not there".
        builder.database().layers().find("C")->set_on(false);
        database = builder.build();
    }
    // The digits come without the # that a script puts before a handle.
    std::string hex(size_t i) const { return handles[i].to_hex(); }

    // Null once a test has moved it into a session. The handles are plain values held apart, so
    // they stay usable after that.
    std::unique_ptr<db::Database> database;
    std::vector<db::Handle> handles;
};

// What a command picking once for each point finds there; a miss is the null handle.
std::vector<db::Handle> picked_at(std::vector<std::string> const& points, std::unique_ptr<db::Database> drawing)
{
    // The first line starts the command, and each point then gets a line of its own for one
    // pick_entity() call. The points "31.5,0" and "34.5,0" give the three lines pick, @pick 31.5,0
    // and @pick 34.5,0.
    std::string script = "pick\n";
    for (auto const& point : points)
        script += "@pick " + point + "\n";
    EditorSession session(script, std::move(drawing));
    std::vector<db::Handle> picked;
    // This only registers the command. Its body runs inside run() below, so picked is still empty
    // until then, and both captured vectors must live until run() returns.
    session.command("PICK", 0, [&] {
        for (size_t i = 0; i < points.size(); ++i)
            picked.push_back(session.input().pick_entity("\n选择对象:").value.entity);
    });
    EXPECT_FALSE(session.run().is_error());
    return picked;
}

}

TEST(EditorInput, PicksHitShownEntitiesByPointOrHandle)
{
    PickDrawing drawing;
    auto const handles = drawing.handles;
    // Six answers follow the command name, and the empty line after 200,200 is one of them. hex()
    // reads only the handles, so it doesn't matter whether the database is moved out before or
    // after it is called.
    EditorSession session("pick\n@pick 50,0.5\n@pick 60,50\n@pick 200,200\n\n@pick #" + drawing.hex(2) + "\n@esc\n", std::move(drawing.database));
    std::vector<std::pair<InputStatus, db::Handle>> picks;
    std::vector<int> error_numbers;
    session.command("PICK", 0, [&] {
        // One round for each answer in the script. A seventh would ask after the script has ended,
        // and a missing one would leave an answer for the command prompt.
        for (int i = 0; i < 6; ++i) {
            auto const pick = session.input().pick_entity("\n选择对象:");
            picks.emplace_back(pick.status, pick.value.entity);
            // ERRNO is read straight after its own pick, before the next one can change it.
            error_numbers.push_back(std::get<std::int16_t>(session.editor.variables().get("ERRNO").value()));
        }
    });
    ASSERT_FALSE(session.run().is_error());
    // The line on the layer that is off is skipped by point and found by handle; where the circle
    // and the last line meet, the line drawn last wins.
    std::vector<std::pair<InputStatus, db::Handle>> const expected {
        { InputStatus::Normal, handles[0] },
        { InputStatus::Normal, handles[3] },
        { InputStatus::Error, {} },
        { InputStatus::Error, {} },
        { InputStatus::Normal, handles[2] },
        { InputStatus::Cancel, {} },
    };
    EXPECT_EQ(picks, expected);
    // A pick that hits nothing and an empty answer both return Error, so only ERRNO tells them
    // apart: 7 for the point 200,200 and 52 for the empty line.
    EXPECT_EQ(error_numbers[2], 7);
    EXPECT_EQ(error_numbers[3], 52);
}

TEST(EditorInput, PicksOnBlockReferencesHitTheBlocksEntitiesWhereTheReferenceShowsThem)
{
    db::testing::DrawingBuilder builder;
    builder.block("CROSS").line({ -5, 0 }, { 5, 0 }).line({ 0, -5 }, { 0, 5 }).end_block().insert("CROSS", { 100, 100 }, 2, base::pi / 2);
    auto const reference = builder.database().model_space().all_entities()[0]->handle();
    // Turned a quarter and doubled: the block's x arm runs from (100, 90) to (100, 110).
    EXPECT_EQ(picked_at({ "100.1,108", "105,105" }, builder.build()), (std::vector<db::Handle> { reference, {} }));
}

TEST(EditorInput, PicksReachIntoBlocksNestedPastTheLimitDownToTheLimit)
{
    // The nest is far deeper than the limit, so there are lines on both sides of it to pick.
    // Counting on from level 32, the point 34.5,0 would fall on the line of level 35.
    auto drawing = db::testing::nested_blocks(50000);
    // A pick on a nested line reports the reference in model space that shows it, not the line
    // inside the block.
    auto const reference = (*drawing->model_space().entities().begin())->handle();
    // The line of level 32 lies from 31,0 to 32,0; those of the levels below it are left out.
    EXPECT_EQ(picked_at({ "31.5,0", "34.5,0" }, std::move(drawing)), (std::vector<db::Handle> { reference, {} }));
}

TEST(EditorInput, HandleOfNoEntityStopsTheScript)
{
    PickDrawing drawing;
    // This handle is in use, but by a layer record, so looking it up must also check that it
    // belongs to an entity. #FFFF covers a handle that finds nothing.
    auto const layer_handle = drawing.database->layers().find("A")->handle().to_hex();
    for (std::string const& line : std::vector<std::string> { "@pick #FFFF", "@select #" + layer_handle }) {
        EditorSession session("pick\n" + line + "\n", PickDrawing().database);
        session.command("PICK", 0, [&] {
            // The command itself sees no more than a cancel, which lets it unwind in the usual
            // way. The cause comes out of run() afterwards.
            if (line.starts_with("@pick"))
                EXPECT_EQ(session.input().pick_entity("\n选择对象:").status, InputStatus::Cancel);
            else
                EXPECT_EQ(session.input().select("\n选择对象:").status, InputStatus::Cancel);
        });
        auto const result = session.run();
        ASSERT_TRUE(result.is_error());
        EXPECT_TRUE(result.error().message().starts_with("script t.scr:2: #")) << result.error().message();
    }
}

TEST(EditorInput, SelectionsKeepTheirOrderWithoutDuplicates)
{
    PickDrawing drawing;
    auto const h = drawing.handles;
    struct Case {
        std::string line;
        std::vector<db::Handle> expected;
    };
    // A window takes only what lies wholly inside, so ending it at x 55 loses the line that runs
    // to 100. The crossing is given from upper right to lower left and still covers x 45 to 55. It
    // leaves out the line on the layer that is off, while "all", "layer" and a handle include it.
    // Naming 1, 0, 1 keeps the first place of each: 1, 0.
    std::vector<Case> const cases {
        { "@select #" + drawing.hex(1) + " #" + drawing.hex(0) + " #" + drawing.hex(1), { h[1], h[0] } },
        { "@select window -1,-1 101,1", { h[0] } },
        { "@select window -1,-1 55,1", {} },
        { "@select crossing 55,70 45,-1", { h[0], h[1], h[3] } },
        { "@select all", { h[0], h[1], h[2], h[3] } },
        { "@select layer c", { h[2] } },
        { "@select", {} },
        { "", {} },
    };
    for (auto const& c : cases) {
        // The session takes its drawing over, so each case builds a new one. Handles from the
        // first drawing still fit, because the same building steps give the same handles.
        EditorSession session("sel\n" + c.line + "\n", PickDrawing().database);
        std::vector<db::Handle> selected;
        session.command("SEL", 0, [&] {
            auto const selection = session.input().select("\n选择对象:");
            // An empty selection is a normal answer, unlike a pick that hits nothing.
            EXPECT_EQ(selection.status, InputStatus::Normal);
            selected = selection.value;
        });
        ASSERT_FALSE(session.run().is_error()) << c.line;
        EXPECT_EQ(selected, c.expected) << c.line;
    }
}

TEST(EditorInput, WindowsAndCrossingsTestStraightSegmentsThemselvesInTheUcs)
{
    auto const drawing = [] {
        db::testing::DrawingBuilder builder;
        builder.line({ 0, 10 }, { 10, 0 }).polyline({ { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } }, true).line({ 20, 20 }, { 30, 30 });
        // The X axis points along 1,1 in the world, so 20,20 becomes 0,0 and 30,30 becomes
        // 14.14,0. The window from -1,-1 to 15,1 therefore holds the whole last line.
        builder.database().header().ucs.frame = base::Frame::planar({ 20, 20 }, base::pi / 4);
        return builder.build();
    };
    // Kept in a variable because the entity pointers taken from it belong to this drawing.
    auto const reference = drawing();
    auto const entities = reference->model_space().all_entities();
    db::Handle const diagonal = entities[0]->handle(), square = entities[1]->handle(), turned = entities[2]->handle();
    // Seen in the UCS, the square has corners at -28.28,0, -21.21,-7.07, -14.14,0 and -21.21,7.07,
    // and the diagonal runs down x -21.21. At x -26 the square's lower side is at y -2.28, above
    // the first area, which ends at -5. The second area spans x -22 to -10 and so meets the
    // diagonal and the corner at -14.14,0.
    struct Case {
        char const* line;
        std::vector<db::Handle> expected;
    };
    // The UCS is turned 45 degrees about 20,20, so the last line runs along its X axis.
    Case const cases[] = {
        { "@select crossing -28,-7 -26,-5", {} },  // inside the boxes of the diagonal and the square, touching neither
        { "@select crossing -22,-1 -10,1", { diagonal, square } },
        { "@select window -1,-1 15,1", { turned } },
    };
    for (auto const& c : cases) {
        EditorSession session(std::string("sel\n") + c.line + "\n", drawing());
        std::vector<db::Handle> selected;
        session.command("SEL", 0, [&] { selected = session.input().select("\n选择对象:").value; });
        ASSERT_FALSE(session.run().is_error()) << c.line;
        EXPECT_EQ(selected, c.expected) << c.line;
    }
}

TEST(HostCommands, UcsSavesRestoresDeletesAndFollowsWithThePlanView)
{
    db::testing::DrawingBuilder builder;
    builder.ucs("A2-B2", { 100, 50 }, base::pi / 2);
    // The script sets a UCS at 10,0 turned by 90 degrees, saves it as Turned, goes to the world,
    // restores it and deletes it. The changing case of the name shows that lookups ignore case.
    EditorSession session("ucs\n10,0\n90\nucs\ns\nTurned\nucs\nw\nucs\nr\nturned\nucs\nd\nTURNED\n", builder.build());
    // A reference into the drawing, so the checks further down see what each later command has
    // done.
    auto const& ucs = session.database->header().ucs;
    ASSERT_FALSE(session.run().is_error());
    EXPECT_EQ(ucs.name, "");  // deleting the current UCS leaves it unnamed
    EXPECT_EQ(session.database->ucs_table().find("Turned"), nullptr);
    // Deleting the name leaves the axes alone: the origin is still 10,0 and X still points up.
    EXPECT_NEAR(ucs.frame.origin.x, 10, 1e-12);
    EXPECT_NEAR(ucs.frame.x_axis.y, 1, 1e-12);

    ASSERT_FALSE(session.editor.variables().set("UCSFOLLOW", std::int16_t { 1 }).is_error());
    // The script is used up by now, so the commands are sent straight to the processor.
    EXPECT_TRUE(session.editor.processor().run_sent({ "UCS", "W" }));
    EXPECT_DOUBLE_EQ(session.state.view().twist, 0);
    EXPECT_TRUE(session.editor.processor().run_sent({ "UCS", "R", "a2-b2" }));
    // The name comes back as the drawing spells it, not as it was typed.
    EXPECT_EQ(std::get<std::string>(session.editor.variables().get("ucsname").value()), "A2-B2");
    auto const x_axis = std::get<base::Point3>(session.editor.variables().get("UCSXDIR").value());
    EXPECT_NEAR(x_axis.y, 1, 1e-12);
    EXPECT_NEAR(session.state.view().twist, base::pi / 2, 1e-12);
    // Going back one step undoes the restore of A2-B2 and returns to the world UCS set just before
    // it.
    EXPECT_TRUE(session.editor.processor().run_sent({ "UCS", "P" }));
    EXPECT_EQ(ucs.name, "");
    EXPECT_TRUE(ucs.frame.is_world());
}

TEST(HostCommands, ZoomExtentsOfAnEmptyDrawingShowsItsLimits)
{
    EditorSession session("zoom\ne\n");
    // Any height other than the expected one will do; it makes sure that the zoom, and not a
    // default, gives the values checked.
    session.state.view().height = 5;
    ASSERT_FALSE(session.run().is_error());
    EXPECT_DOUBLE_EQ(session.state.view().centre.x, 210);
    EXPECT_DOUBLE_EQ(session.state.view().centre.y, 148.5);
    EXPECT_DOUBLE_EQ(session.state.view().height, 297);
}
