// What the helper asks of the host besides the drawing: selections, typed input, files, the
// registry, loaded applications and the view.
#include "helper/ArkFind.h"
#include "helper/ArxJudgeClass.h"
#include "helper/ArxRegedit.h"
#include "helper/ArxSelectEntity.h"
#include "helper/ArxShell.h"
#include "helper/ArxView.h"
#include "tests/helper/HelperSession.h"

#include "host/sdk/AcEdView.h"

#include <filesystem>
#include <fstream>

using db::testing::DrawingBuilder;

namespace {

// Spells an entity as the script's @select line names it: a # and the handle in hexadecimal.
std::string HandleWord(db::Entity const* entity)
{
    return "#" + entity->handle().to_hex();
}

}

TEST(HelperSelection, TheUsersPicksInOrderEachOnceAndNothingOnEscOrEnter)
{
    DrawingBuilder builder;
    builder.line({ 0, 0 }, { 1, 0 }).line({ 0, 1 }, { 1, 1 }).line({ 0, 2 }, { 1, 2 });
    // These pointers are still used after the session has taken over the drawing, so building it
    // must leave the entities where they are.
    auto const entities = builder.database().model_space().all_entities();
    // One line answers each selection in turn: the third line picked, then the first, then the
    // third again; Esc; and an empty line for Enter alone. The repeated pick must not appear twice
    // in the result.
    std::string const script = "@select " + HandleWord(entities[2]) + " " + HandleWord(entities[0]) + " " + HandleWord(entities[2]) + "\n@esc\n\n";
    HelperSession session(builder, script);

    // The list starts with a null id, so the comparison below also shows that a selection replaces
    // old content and does not append to it.
    AcDbObjectIdArray ids { AcDbObjectId::kNull };
    ASSERT_TRUE(ArxSelectEntity::Arx_SelectEntity(ids));
    EXPECT_EQ(ids, (AcDbObjectIdArray { session.idOf(entities[2]), session.idOf(entities[0]) }));
    EXPECT_NE(session.output().find("选择对象:"), std::string::npos) << session.output();

    EXPECT_FALSE(ArxSelectEntity::Arx_SelectEntity("\n选择实体:", ids));
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_NE(session.output().find("选择实体:"), std::string::npos) << session.output();
    // The cancelled selection has just emptied the list. An id is put back so that the Enter case
    // has something to clear.
    ids.append(session.idOf(entities[1]));
    EXPECT_FALSE(ArxSelectEntity::Arx_SelectEntity(ids)) << "Enter alone";
    EXPECT_TRUE(ids.isEmpty());
}

TEST(HelperShell, SentTextRunsAfterTheHandlerAndBeforeWhatTheUserTypesNext)
{
    DrawingBuilder builder;
    HelperSession session(builder, "FIRST\nSECOND\n");
    std::vector<std::string> ran;
    // The command runs long after this lambda has returned, so it holds its own copies of name and
    // body. The list ran is held by reference and must live until session.run() is done.
    auto const add = [&](std::string name, std::function<void()> body) {
        // A failed ASSERT here leaves only the lambda, not the test, which would go on without the
        // command.
        ASSERT_FALSE(session.editor().commands().add({ "TEST", name, name, 0, [&ran, name, body] {
            ran.push_back(name);
            body();
        } }).is_error());
    };
    add("FIRST", [&] {
        // The call only queues the text. THIRD has to wait until FIRST has returned, but it runs
        // ahead of SECOND, which the script had already lined up.
        EXPECT_TRUE(ArxShell::Arx_sendCommandToAutoCAD("THIRD"));
        ran.push_back("FIRST returns");
    });
    add("SECOND", [] { });
    add("THIRD", [] { });
    EXPECT_TRUE(session.run());
    EXPECT_EQ(ran, (std::vector<std::string> { "FIRST", "FIRST returns", "THIRD", "SECOND" }));
}

TEST(HelperFiles, FileNamesMatchingAPatternInAPlatformFolder)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    std::filesystem::path const folder = std::filesystem::path(session.home()) / "图框" / "图签栏";
    // A folder whose name fits the pattern; it must not turn up among the files found.
    std::filesystem::create_directories(folder / "sub.dwg");
    for (char const* name : { "b.dwg", "A3.DWG", "notes.txt", "a1.dwg" })
        std::ofstream(folder / name) << "x";

    ArxStringArray names { "stale" };
    // The path mixes the host's home folder with backslashes, and the helper has to find the
    // folder all the same. The next search adds a closing backslash, which must make no
    // difference.
    ASSERT_TRUE(ArkFind::Arx_FindFile(session.home() + "\\图框\\图签栏", "*.dwg", names));
    // The pattern ignores case, so A3.DWG matches *.dwg. The order does not: the capital A sorts
    // before the small a, which puts A3 ahead of a1.
    EXPECT_EQ(names, (ArxStringArray { "A3.DWG", "a1.dwg", "b.dwg" }));
    ASSERT_TRUE(ArkFind::Arx_FindFile(session.home() + "\\图框\\图签栏\\", "?3.*", names));
    EXPECT_EQ(names, (ArxStringArray { "A3.DWG" }));
    // A folder that does not exist makes the search fail, and the name left from the search before
    // is cleared.
    EXPECT_FALSE(ArkFind::Arx_FindFile(session.home() + "\\图框\\会签栏", "*.dwg", names));
    EXPECT_TRUE(names.isEmpty());

    // The first entry that matches without regard to case wins: b.dwg at 1, although B.dwg at 2 is
    // closer in spelling.
    EXPECT_EQ(ArkFind::Arx_FindstrInstrArr("B.DWG", { "a1.dwg", "b.dwg", "B.dwg" }), 1);
    EXPECT_EQ(ArkFind::Arx_FindstrInstrArr("c.dwg", { "a1.dwg" }), -1);
}

// A list searched once keeps its index of names; each change after that search must show in the next.
TEST(HelperFind, ANameAfterEachChangeToAListSearchedBefore)
{
    struct Case {
        char const* change;
        void (*apply)(ArxStringArray&);
        char const* name;
        int index;
    };
    // Each change starts from the list 0, Wall, wall. Inserting Tree in front moves Wall from 1 to
    // 2; writing x over entry 1 leaves the later wall at 2 as the first match; cutting the list to
    // one entry leaves no wall, so the answer is -1.
    Case const cases[] = {
        { "append", [](ArxStringArray& list) { list.append("Road"); }, "ROAD", 3 },
        { "append a name already there", [](ArxStringArray& list) { list.append("WALL"); }, "wall", 1 },
        { "assign an entry", [](ArxStringArray& list) { list[0] = "Road"; }, "road", 0 },
        { "assign over the first of a name", [](ArxStringArray& list) { list[1] = "x"; }, "wall", 2 },
        { "insert before", [](ArxStringArray& list) { list.insertAt(0, "Tree"); }, "Wall", 2 },
        { "remove", [](ArxStringArray& list) { list.removeAt(0); }, "wall", 0 },
        { "empty and refill", [](ArxStringArray& list) { list.removeAll(); list.append("wall"); list.append("0"); }, "0", 1 },
        { "assign another list", [](ArxStringArray& list) { list = ArxStringArray { "0", "1", "2", "Wall" }; }, "WALL", 3 },
        { "write through the array's pointer", [](ArxStringArray& list) { list.asArrayPtr()[2] = "Road"; }, "road", 2 },
        { "shorten", [](ArxStringArray& list) { list.setLogicalLength(1); }, "wall", -1 },
    };
    for (auto const& test : cases) {
        ArxStringArray list { "0", "Wall", "wall" };
        // This search must come before the change: without it no index would exist that could go
        // out of date, and the case would prove nothing.
        ASSERT_EQ(ArkFind::Arx_FindstrInstrArr("WALL", list), 1);
        test.apply(list);
        EXPECT_EQ(ArkFind::Arx_FindstrInstrArr(test.name, list), test.index) << test.change;
    }

    ArxStringArray searched { "Wall" };
    ASSERT_EQ(ArkFind::Arx_FindstrInstrArr("wall", searched), 0);
    // After the move both lists are searched: the new one must still find Wall at 0, while the old
    // one starts afresh and finds only the Road appended to it.
    ArxStringArray moved(std::move(searched));
    searched.append("Road");
    EXPECT_EQ(ArkFind::Arx_FindstrInstrArr("wall", searched), -1) << "a list moved from holds none of its names";
    EXPECT_EQ(ArkFind::Arx_FindstrInstrArr("road", searched), 0);
    EXPECT_EQ(ArkFind::Arx_FindstrInstrArr("WALL", moved), 0);
}

TEST(HelperFind, IdsByIndex)
{
    DrawingBuilder builder;
    builder.line({ 0, 0 }, { 1, 0 }).line({ 0, 1 }, { 1, 1 });
    HelperSession session(builder);
    auto const entities = session.drawing().model_space().all_entities();
    // The ids are listed in the reverse of the drawing's order, so the expected 1 can only be the
    // position in the list.
    AcDbObjectIdArray const ids { session.idOf(entities[1]), session.idOf(entities[0]) };
    EXPECT_EQ(ArkFind::Arx_FindIdInIdArr(session.idOf(entities[0]), ids), 1);
    EXPECT_EQ(ArkFind::Arx_FindIdInIdArr(AcDbObjectId::kNull, ids), -1);
}

TEST(HelperRegistry, ValuesOfTheMachineWideStoreAndLoadedApplications)
{
    DrawingBuilder builder;
    HelperSession session(builder);
    ASSERT_FALSE(session.runtime().machine_registry().set_value("SOFTWARE\\KORVALEN\\TOVIX\\V5", "installPath", "/opt/tessora").is_error());
    std::string text = "unchanged";
    // Key and value name are asked for in a different case from the one they were stored in, and
    // must still be found.
    ASSERT_TRUE(ArxRegedit::Arx_GetValueToReg("software\\korvalen\\tovix\\v5", "INSTALLPATH", text));
    EXPECT_EQ(text, "/opt/tessora");
    // The text is set again so that the two failures, a missing value under a known key and a
    // missing key, can be seen to leave it alone.
    text = "unchanged";
    EXPECT_FALSE(ArxRegedit::Arx_GetValueToReg("SOFTWARE\\KORVALEN\\TOVIX\\V5", "other", text));
    EXPECT_FALSE(ArxRegedit::Arx_GetValueToReg("SOFTWARE\\NONE", "installPath", text));
    EXPECT_EQ(text, "unchanged");

    // HelperSession loaded this module in its constructor, under a name with other capitals.
    EXPECT_TRUE(ArxJudgeClass::Arx_JudgeisModuleLoaded("kestarxbase.ARX"));
    EXPECT_FALSE(ArxJudgeClass::Arx_JudgeisModuleLoaded("tessoraInit.arx"));
}

TEST(HelperView, TheCurrentViewComesBackAndAnEntityIsFittedIntoIt)
{
    DrawingBuilder builder;
    builder.line({ 1000, 1000 }, { 1100, 1040 });
    HelperSession session(builder);
    session.drawing().header().ucs.frame = base::Frame::planar({ 10, 20 }, 0.3);
    // A reference to the live view, so the checks further down see what the helper did to it. The
    // copy named before keeps the starting values for the comparison at the end.
    editor::View& shown = session.drawing_state().view();
    shown.twist = 0.3;
    shown.centre = { 40, -70 };
    editor::View const before = shown;

    AcDbViewTableRecord saved;
    ASSERT_TRUE(ArxView::Arx_getCurView(saved));
    EXPECT_NEAR(saved.centerPoint().x, 40, 1e-9);
    EXPECT_NEAR(saved.centerPoint().y, -70, 1e-9);
    EXPECT_DOUBLE_EQ(saved.height(), before.height);
    EXPECT_DOUBLE_EQ(saved.viewTwist(), 0.3);

    AcDbObjectId const line = session.lastEntity();
    ASSERT_TRUE(ArxView::Arx_DispEntToView(line, 3, 2));
    // The centre is kept in the view's own turned coordinates, so it is taken back to world before
    // it is compared with the line's middle, (1050, 1020).
    base::Point3 const middle = shown.frame().to_world(base::Point3(shown.centre));
    EXPECT_NEAR(middle.x, 1050, 1e-6);
    EXPECT_NEAR(middle.y, 1020, 1e-6);
    EXPECT_GT(shown.height, 0);
    EXPECT_LT(shown.height, 100) << "fitted around the line, not the whole drawing";
    EXPECT_TRUE(session.drawing_state().highlighted.contains(db::Handle { line.handleValue() }));
    // Both ends are measured in the view's coordinates, because the twist of 0.3 makes the line's
    // width and height there differ from those in world.
    for (base::Point3 end : { base::Point3(1000, 1000, 0), base::Point3(1100, 1040, 0) }) {
        base::Point3 const inView = shown.frame().to_frame(end);
        EXPECT_LE(std::abs(inView.x - shown.centre.x), shown.width() / 2);
        EXPECT_LE(std::abs(inView.y - shown.centre.y), shown.height / 2);
    }
    // The same entity is accepted with 3 and 2 but refused with 1 and 1; a null id is refused even
    // with good numbers.
    EXPECT_FALSE(ArxView::Arx_DispEntToView(line, 1, 1));
    EXPECT_FALSE(ArxView::Arx_DispEntToView(AcDbObjectId::kNull, 3, 2));

    // The record read before the fit must be enough to bring the old centre and height back.
    ASSERT_EQ(acedSetCurrentView(&saved, nullptr), Acad::eOk);
    EXPECT_NEAR(shown.centre.x, before.centre.x, 1e-9);
    EXPECT_NEAR(shown.centre.y, before.centre.y, 1e-9);
    EXPECT_NEAR(shown.height, before.height, 1e-9);
}
