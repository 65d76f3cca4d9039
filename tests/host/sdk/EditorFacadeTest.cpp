// The editor as modules see it: conversions, system variables, corners and host commands sent by code.
#include "host/sdk/AcConversions.h"
#include "host/sdk/AcDbDatabase.h"
#include "host/sdk/AcDbHostApplicationServices.h"
#include "host/sdk/AcEdCommand.h"
#include "host/sdk/AcEdPicks.h"
#include "host/sdk/AcEdStatusBar.h"
#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/AcEdView.h"
#include "host/sdk/AcDbViewTableRecord.h"
#include "host/sdk/AdsName.h"
#include "host/sdk/EditorServices.h"
#include "host/sdk/Internals.h"
#include "tests/host/base/RecordingMeter.h"
#include "tests/host/editor/EditorSession.h"

#include <gtest/gtest.h>

using editor::testing::EditorSession;

namespace {

// An editor session published to the facade, its drawing the working database, as the program does.
struct FacadeSession : EditorSession {
    // The base class takes the drawing and is built first, so the editor and its database exist by
    // the time `services` and `working` are built on them.
    explicit FacadeSession(std::string_view script, std::unique_ptr<db::Database> drawing = db::testing::DrawingBuilder {}.build())
        : EditorSession(script, std::move(drawing))
        , services(editor.commands(), editor.command_line(), editor.input())
        , working(*database)
    {
        acdbHostApplicationServices()->setWorkingDatabase(&working);
    }
    // The destructor's body runs before the members are destroyed, so the host lets go of
    // `working` while it still exists.
    ~FacadeSession() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    sdk::EditorServices services;
    AcDbDatabase working;
};

// Turns a name into a handle, which can be compared with handles noted before the drawing was
// passed to the session.
std::uint64_t handle_of(ads_name const name)
{
    AcDbObjectId id;
    EXPECT_EQ(acdbGetObjectId(id, name), Acad::eOk);
    return id.handleValue();
}

// The -1 leaves the unit mode to the drawing's own setting. A `precision` of -1 does the same for
// the number of places.
std::string rtos(double value, int precision)
{
    char text[32];
    EXPECT_EQ(acdbRToS(value, -1, precision, text), RTNORM);
    return text;
}

}

TEST(EditorFacade, ConversionsFollowTheDrawingsPrecisionAndZeroSuppression)
{
    FacadeSession session("");
    EXPECT_EQ(rtos(1.5, -1), "1.5");  // a new metric drawing: LUPREC 4, DIMZIN 8
    // A half is rounded away from zero. Rounding to the nearest even digit would give 2.
    EXPECT_EQ(rtos(2.5, 0), "3");
    // With zero suppression off and two places set in the header, a precision of -1 must now give
    // two decimals, trailing zeros included.
    session.database->header().dimension_zero_suppression = 0;
    session.database->header().linear_precision = 2;
    // The double nearest to 1.005 is slightly less than 1.005, so rounding its exact value would
    // give 1.00. The conversion is expected to round the decimal number as written. Next, -0.001
    // rounds to zero and must lose its minus sign.
    EXPECT_EQ(rtos(1.005, -1), "1.01");
    EXPECT_EQ(rtos(-0.001, -1), "0.00");

    // "1234.50" needs eight characters with its terminator and the buffer holds four, so the call
    // fails instead of handing back a shortened number.
    char tiny[4];
    EXPECT_EQ(acdbRToS(1234.5, 2, 2, tiny), RTERROR);
    EXPECT_STREQ(tiny, "");
    char text[32];
    EXPECT_EQ(acdbRToS(1, 4, 2, text), RTERROR);

    ads_real distance = 0;
    // A whole number and a fraction parted by a space add up, 1 + 1/2, and the leading space is
    // skipped. A comma is not taken as a decimal mark.
    EXPECT_EQ(acdbDisToF(" 1 1/2", -1, &distance), RTNORM);
    EXPECT_DOUBLE_EQ(distance, 1.5);
    EXPECT_EQ(acdbDisToF("1,5", -1, &distance), RTERROR);
    EXPECT_EQ(acdbDisToF(nullptr, -1, &distance), RTERROR);

    // From (1, 1) to (1, 0) points straight down, which is 270 degrees and not -90. The difference
    // of 9 in z plays no part.
    ads_point const from { 1, 1, 0 }, to { 1, 0, 9 };
    EXPECT_DOUBLE_EQ(acutAngle(from, to), 3 * base::pi / 2);
}

// `restype` tells which field of `resval` holds the value, so the type is checked before the
// value. Variable names are found in either case.
TEST(EditorFacade, SystemVariablesInTypedBuffers)
{
    FacadeSession session("");
    resbuf value;
    ASSERT_EQ(acedGetVar("cmdecho", &value), RTNORM);
    EXPECT_EQ(value.restype, RTSHORT);
    EXPECT_EQ(value.resval.rint, 1);
    ASSERT_EQ(acedGetVar("UCSXDIR", &value), RTNORM);
    EXPECT_EQ(value.restype, RT3DPOINT);
    EXPECT_EQ(value.resval.rpoint[0], 1);
    ASSERT_EQ(acedGetVar("CLAYER", &value), RTNORM);
    EXPECT_EQ(value.resval.rstring, "0");
    EXPECT_EQ(acedGetVar("NOSUCH", &value), RTERROR);

    // Two failures are kept apart below: RTREJ means the variable exists but does not take this
    // value, and RTERROR that there is no such variable.
    resbuf number(RTSHORT);
    number.resval.rint = 0;
    EXPECT_EQ(acedSetVar("UCSFOLLOW", &number), RTNORM);
    number.resval.rint = 9;
    EXPECT_EQ(acedSetVar("LUPREC", &number), RTREJ);
    resbuf text(RTSTR);
    text.resval.rstring = "A";
    EXPECT_EQ(acedSetVar("UCSNAME", &text), RTREJ);
    // The same text buffer is refused here for its type, as the variable holds a short.
    EXPECT_EQ(acedSetVar("CMDECHO", &text), RTREJ);
    EXPECT_EQ(acedSetVar("NOSUCH", &text), RTERROR);
    // An integer variable also takes a long buffer, and the value is then read from `rlong`. The 6
    // found in the header proves the right field was used.
    resbuf wide(RTLONG);
    wide.resval.rlong = 6;
    EXPECT_EQ(acedSetVar("LUPREC", &wide), RTNORM);
    EXPECT_EQ(session.database->header().linear_precision, 6);
}

// Two commands run in one session. The first works with echo off and the second with echo on, so
// the output collected at the end must show the second and no trace of the first.
TEST(EditorFacade, CommandsSentByCodeRunSynchronouslyAndQuietlyWithCmdechoZero)
{
    db::testing::DrawingBuilder builder;
    builder.line({ 0, 0 }, { 160, 100 }).ucs("A2-B2", { 100, 50 }, base::pi / 2);
    // The script does no more than start the two commands. Their bodies are registered below, and
    // what they send to the host comes from code, not from the script.
    FacadeSession session("activate\nframe\n", builder.build());
    session.command("ACTIVATE", 0, [&] {
        resbuf quiet(RTSHORT), follow(RTSHORT);
        quiet.resval.rint = 0;
        // With UCSFOLLOW at 1 the view turns along when the UCS changes, which the twist checked
        // at the end relies on.
        follow.resval.rint = 1;
        ASSERT_EQ(acedSetVar("CMDECHO", &quiet), RTNORM);
        ASSERT_EQ(acedSetVar("UCSFOLLOW", &follow), RTNORM);
        // Arguments are pairs of a type code and a value, and a single 0 ends the list. Without it
        // the call could not tell where the arguments stop.
        EXPECT_EQ(acedCommand(RTSTR, "UCS", RTSTR, "W", 0), RTNORM);
        EXPECT_EQ(acedCommand(RTSTR, "UCS", RTSTR, "R", RTSTR, "A2-B2", 0), RTNORM);
        // Echo goes back on before the command ends, because the ZOOM of the next command has to
        // appear in the output.
        quiet.resval.rint = 1;
        ASSERT_EQ(acedSetVar("CMDECHO", &quiet), RTNORM);
    });
    session.command("FRAME", 0, [&] {
        ads_point const base { 0, 0, 0 }, window_corner { 10, 20, 0 };
        ads_point corner;
        // One corner is passed as RTPOINT and the other as RT3DPOINT. The echo differs
        // accordingly: "0,0" without z and "10,20,0" with it.
        EXPECT_EQ(acedCommand(RTSTR, "ZOOM", RTSTR, "W", RTPOINT, base, RT3DPOINT, window_corner, 0), RTNORM);
        EXPECT_EQ(acedCommand(RTSTR, "NOSUCH", 0), RTERROR);
        // RTENAME is not accepted as an argument here, so the call fails as it does for an unknown
        // command.
        EXPECT_EQ(acedCommand(RTENAME, "x", 0), RTERROR);
        EXPECT_EQ(acedGetCorner(base, "\n对角点:", corner), RTCAN);  // the script has ended
    });
    auto const result = session.run();
    ASSERT_TRUE(result.is_error());
    EXPECT_EQ(result.error().message(), "script t.scr:2: the script ended while the host expects a corner");
    EXPECT_EQ(session.database->header().ucs.name, "A2-B2");
    // The named UCS is turned by a quarter and UCSFOLLOW was on, so the view's twist is pi / 2.
    EXPECT_NEAR(session.state.view().twist, base::pi / 2, 1e-12);
    EXPECT_EQ(session.output.find("UCS"), std::string::npos) << session.output;
    EXPECT_NE(session.output.find("命令: ZOOM\n指定窗口的角点或 [范围(E)/窗口(W)]:W\n指定第一个角点:0,0\n指定对角点:10,20,0"), std::string::npos) << session.output;
}

// Feeds picks and selections from the script and compares the entities by handle. The calls
// consume the script's lines in order, so adding or moving a pick or selection here means changing
// the script too.
TEST(EditorFacade, EntityPicksAndSelectionSetsNameEntitiesOfTheWorkingDatabase)
{
    db::testing::DrawingBuilder builder;
    builder.layer("A").line({ 0, 0 }, { 10, 0 }).line({ 0, 5 }, { 10, 5 }).layer("B").circle({ 50, 50 }, 5);
    std::vector<std::uint64_t> handles;
    // Handles are noted now because `build` passes the drawing on to the session. Index 0 and 1
    // are the lines on layer A, and 2 is the circle on layer B.
    for (auto* entity : builder.database().model_space().all_entities())
        handles.push_back(entity->handle().value);
    auto const hex = [&](size_t i) { return db::Handle { handles[i] }.to_hex(); };
    // The first pick lies 0.1 from the lower line and hits it, while the second finds nothing at
    // (30, 30). The selection names the circle before the line to show that the order is kept, and
    // the last one is empty.
    FacadeSession session("sets\n@pick 5,0.1\n@pick 30,30\n@select #" + hex(2) + " #" + hex(0) + "\n@select\n", builder.build());
    session.command("SETS", 0, [&] {
        ads_name entity, set;
        ads_point point;
        ASSERT_EQ(acedEntSel(nullptr, entity, point), RTNORM);
        EXPECT_EQ(handle_of(entity), handles[0]);
        // The point handed back is where the pick was made, not the nearest point on the line,
        // whose y would be 0.
        EXPECT_DOUBLE_EQ(point[1], 0.1);
        EXPECT_EQ(acedEntSel("\n再选:", entity, point), RTERROR);

        ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, set), RTNORM);
        std::int32_t length = 0;
        ASSERT_EQ(acedSSLength(set, &length), RTNORM);
        ASSERT_EQ(length, 2);
        ASSERT_EQ(acedSSName(set, 0, entity), RTNORM);
        EXPECT_EQ(handle_of(entity), handles[2]);
        ASSERT_EQ(acedSSName(set, 1, entity), RTNORM);
        EXPECT_EQ(handle_of(entity), handles[0]);
        EXPECT_EQ(acedSSName(set, 2, entity), RTERROR);
        EXPECT_EQ(acedSSFree(set), RTNORM);
        // Once freed, the name stands for no set, so asking for its length and freeing it again
        // both fail.
        EXPECT_EQ(acedSSLength(set, &length), RTERROR);
        EXPECT_EQ(acedSSFree(set), RTERROR);

        // The ":$" mode replaces the usual prompt with these texts. The first of them is looked
        // for in the output at the end.
        char const* const prompts[] { "\n选择实体:", "\n删除:" };
        EXPECT_EQ(acedSSGet(":$", prompts, nullptr, nullptr, set), RTERROR);  // an empty selection

        // Group code 8 filters by layer name, and "b" matches layer "B" since case does not count.
        // "X" searches the whole drawing without asking, so it uses no line of the script.
        ResbufChain layer = acutNewRb(8);
        layer->resval.rstring = "b";
        ASSERT_EQ(acedSSGet("X", nullptr, nullptr, layer.get(), set), RTNORM);
        ASSERT_EQ(acedSSName(set, 0, entity), RTNORM);
        EXPECT_EQ(handle_of(entity), handles[2]);
        // The window from (-1, -1) to (11, 6) encloses both lines. The circle around (50, 50) lies
        // outside, hence a length of 2.
        ads_point const low { -1, -1, 0 }, high { 11, 6, 0 };
        ASSERT_EQ(acedSSGet("W", low, high, nullptr, set), RTNORM);
        ASSERT_EQ(acedSSLength(set, &length), RTNORM);
        EXPECT_EQ(length, 2);
        EXPECT_EQ(acedSSGet("Q", nullptr, nullptr, nullptr, set), RTERROR);
        EXPECT_EQ(acedSSGet("I", nullptr, nullptr, nullptr, set), RTERROR);  // no pick-first set
    });
    ASSERT_FALSE(session.run().is_error());
    EXPECT_NE(session.output.find("\n选择对象: "), std::string::npos);
    EXPECT_NE(session.output.find("\n选择实体:"), std::string::npos);
}

TEST(EditorFacade, SetCurrentViewShowsTheRecordAndViewVariablesReadItBack)
{
    FacadeSession session("");
    AcDbViewTableRecord view;
    // The centre is measured from the target, so (10, 20) with the target at (5, 5) puts the
    // middle of the view at (15, 25).
    ASSERT_EQ(view.setTarget({ 5, 5, 0 }), Acad::eOk);
    ASSERT_EQ(view.setCenterPoint({ 10, 20 }), Acad::eOk);
    ASSERT_EQ(view.setHeight(100), Acad::eOk);
    ASSERT_EQ(view.setWidth(320), Acad::eOk);
    ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);

    resbuf value;
    ASSERT_EQ(acedGetVar("VIEWCTR", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[0], 15);
    EXPECT_DOUBLE_EQ(value.resval.rpoint[1], 25);
    // The window is 1.6 times as wide as it is high, so showing a width of 320 takes a height of
    // 320 / 1.6 = 200. That exceeds the 100 asked for, and the larger height is used so that the
    // whole width fits.
    ASSERT_EQ(acedGetVar("VIEWSIZE", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value.resval.rreal, 200);  // 320 wide on a 1280 x 800 window

    // The record itself accepts a view direction from the side. It is refused when the view is to
    // be shown.
    ASSERT_EQ(view.setViewDirection({ 1, 0, 0 }), Acad::eOk);
    EXPECT_EQ(acedSetCurrentView(&view, nullptr), Acad::eInvalidInput);
    EXPECT_EQ(acedSetCurrentView(nullptr, nullptr), Acad::eInvalidInput);
}

TEST(EditorFacade, RedrawHighlightsAndUndrawsEntitiesOfTheCurrentDrawing)
{
    db::testing::DrawingBuilder builder;
    builder.line({ 0, 0 }, { 10, 0 });
    db::Handle const line = builder.database().model_space().all_entities()[0]->handle();
    FacadeSession session("", builder.build());
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, session.working.blockTableId()), Acad::eOk);
    EXPECT_EQ(acedRedraw(name, 3), RTERROR);  // a table is no entity
    ASSERT_EQ(acdbGetAdsName(name, sdk::Internals::idOf(session.working, line)), Acad::eOk);

    // The modes in use are 3 to highlight, 2 to undraw, 1 to draw again and 4 to end the
    // highlight. Highlighted and undrawn are kept as separate sets, so one does not clear the
    // other.
    EXPECT_EQ(acedRedraw(name, 3), RTNORM);
    EXPECT_TRUE(session.state.highlighted.contains(line));
    EXPECT_EQ(acedRedraw(name, 2), RTNORM);
    EXPECT_TRUE(session.state.undrawn.contains(line));
    // A null name with mode 1 redraws without naming an entity and keeps the highlight. With mode
    // 3, further down, a null name is refused.
    EXPECT_EQ(acedRedraw(nullptr, 1), RTNORM);
    EXPECT_TRUE(session.state.highlighted.contains(line));
    EXPECT_EQ(acedRedraw(name, 1), RTNORM);
    EXPECT_FALSE(session.state.undrawn.contains(line));
    EXPECT_EQ(acedRedraw(name, 4), RTNORM);
    EXPECT_FALSE(session.state.highlighted.contains(line));
    EXPECT_EQ(acedRedraw(name, 5), RTERROR);
    EXPECT_EQ(acedRedraw(nullptr, 3), RTERROR);

    AcDbDatabase other;
    // The handle is the same as before but paired with another database, so a handle alone does
    // not make an entity part of the current drawing.
    ASSERT_EQ(acdbGetAdsName(name, sdk::Internals::idOf(other, line)), Acad::eOk);
    EXPECT_EQ(acedRedraw(name, 3), RTERROR);
}

TEST(EditorFacade, StatusBarMeterShowsItsRangeOnTheHostsMeterUntilRestored)
{
    // No session has been published yet, so there is no host to show a meter, and both calls
    // report -1.
    EXPECT_EQ(acedSetStatusBarProgressMeter("no host", 0, 10), -1);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(5), -1);

    FacadeSession session("");
    base::testing::RecordingMeter meter;
    session.services.status_bar.meter = &meter;
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(5), -1) << "no meter set up yet";
    EXPECT_EQ(acedSetStatusBarProgressMeter("坐标网", 10, 10), -1) << "an empty range";
    // The range from 10 to 110 becomes a total of 100. Position 60 is then passed on as 50, and
    // 500 is held at the end of the range and passed on as 100. The 0 recorded first comes from
    // starting the meter.
    ASSERT_EQ(acedSetStatusBarProgressMeter("坐标网", 10, 110), 0);
    EXPECT_EQ(meter.label, "坐标网");
    EXPECT_EQ(meter.total, 100u);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(60), 0);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(500), 0);
    EXPECT_EQ(meter.positions, (std::vector<std::uint64_t> { 0, 50, 100 })) << "counted from the range's start, held in it";
    acedRestoreStatusBar();
    EXPECT_EQ(meter.finishes, 1);
    // Restoring the status bar ends the range, so a position is refused again until a new meter is
    // set up.
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(60), -1);

    // Without a meter, as in a script run, the calls succeed and show nothing.
    session.services.status_bar.meter = nullptr;
    EXPECT_EQ(acedSetStatusBarProgressMeter("坐标网", 0, 10), 0);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(5), 0);
    acedRestoreStatusBar();
    // Still one start: neither the empty range nor the calls made without a meter reached the
    // recorder.
    EXPECT_EQ(meter.starts, 1);
}
