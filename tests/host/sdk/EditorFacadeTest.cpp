// The editor as modules see it: conversions, system variables, corners and host commands sent by code.
#include "host/sdk/AcConversions.h"
#include "host/sdk/AcEdCommand.h"
#include "host/sdk/AcEdPicks.h"
#include "host/sdk/AcEdSysVar.h"
#include "host/sdk/EditorServices.h"
#include "tests/host/editor/EditorSession.h"

#include <gtest/gtest.h>

using editor::testing::EditorSession;

namespace {

// An editor session published to the facade, as the program publishes its own.
struct FacadeSession : EditorSession {
    explicit FacadeSession(std::string_view script, std::unique_ptr<db::Database> drawing = db::testing::DrawingBuilder {}.build())
        : EditorSession(script, std::move(drawing))
        , services(editor.commands(), editor.command_line(), editor.input())
    {
    }
    sdk::EditorServices services;
};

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
    EXPECT_EQ(rtos(2.5, 0), "3");
    session.database->header().dimension_zero_suppression = 0;
    session.database->header().linear_precision = 2;
    EXPECT_EQ(rtos(1.005, -1), "1.01");
    EXPECT_EQ(rtos(-0.001, -1), "0.00");

    char tiny[4];
    EXPECT_EQ(acdbRToS(1234.5, 2, 2, tiny), RTERROR);
    EXPECT_STREQ(tiny, "");
    char text[32];
    EXPECT_EQ(acdbRToS(1, 4, 2, text), RTERROR);

    ads_real distance = 0;
    EXPECT_EQ(acdbDisToF(" 1 1/2", -1, &distance), RTNORM);
    EXPECT_DOUBLE_EQ(distance, 1.5);
    EXPECT_EQ(acdbDisToF("1,5", -1, &distance), RTERROR);
    EXPECT_EQ(acdbDisToF(nullptr, -1, &distance), RTERROR);

    ads_point const from { 1, 1, 0 }, to { 1, 0, 9 };
    EXPECT_DOUBLE_EQ(acutAngle(from, to), 3 * base::pi / 2);
}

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

    resbuf number(RTSHORT);
    number.resval.rint = 0;
    EXPECT_EQ(acedSetVar("UCSFOLLOW", &number), RTNORM);
    number.resval.rint = 9;
    EXPECT_EQ(acedSetVar("LUPREC", &number), RTREJ);
    resbuf text(RTSTR);
    text.resval.rstring = "A";
    EXPECT_EQ(acedSetVar("UCSNAME", &text), RTREJ);
    EXPECT_EQ(acedSetVar("CMDECHO", &text), RTREJ);
    EXPECT_EQ(acedSetVar("NOSUCH", &text), RTERROR);
    resbuf wide(RTLONG);
    wide.resval.rlong = 6;
    EXPECT_EQ(acedSetVar("LUPREC", &wide), RTNORM);
    EXPECT_EQ(session.database->header().linear_precision, 6);
}

TEST(EditorFacade, CommandsSentByCodeRunSynchronouslyAndQuietlyWithCmdechoZero)
{
    db::testing::DrawingBuilder builder;
    builder.line({ 0, 0 }, { 160, 100 }).ucs("A2-B2", { 100, 50 }, base::pi / 2);
    FacadeSession session("activate\nframe\n", builder.build());
    session.command("ACTIVATE", 0, [&] {
        resbuf quiet(RTSHORT), follow(RTSHORT);
        quiet.resval.rint = 0;
        follow.resval.rint = 1;
        ASSERT_EQ(acedSetVar("CMDECHO", &quiet), RTNORM);
        ASSERT_EQ(acedSetVar("UCSFOLLOW", &follow), RTNORM);
        EXPECT_EQ(acedCommand(RTSTR, "UCS", RTSTR, "W", 0), RTNORM);
        EXPECT_EQ(acedCommand(RTSTR, "UCS", RTSTR, "R", RTSTR, "A2-B2", 0), RTNORM);
        quiet.resval.rint = 1;
        ASSERT_EQ(acedSetVar("CMDECHO", &quiet), RTNORM);
    });
    session.command("FRAME", 0, [&] {
        ads_point const base { 0, 0, 0 }, window_corner { 10, 20, 0 };
        ads_point corner;
        EXPECT_EQ(acedCommand(RTSTR, "ZOOM", RTSTR, "W", RTPOINT, base, RT3DPOINT, window_corner, 0), RTNORM);
        EXPECT_EQ(acedCommand(RTSTR, "NOSUCH", 0), RTERROR);
        EXPECT_EQ(acedCommand(RTENAME, "x", 0), RTERROR);
        EXPECT_EQ(acedGetCorner(base, "\n对角点:", corner), RTCAN);  // the script has ended
    });
    auto const result = session.run();
    ASSERT_TRUE(result.is_error());
    EXPECT_EQ(result.error().message(), "script t.scr:2: the script ended while the host expects a corner");
    EXPECT_EQ(session.database->header().ucs.name, "A2-B2");
    EXPECT_NEAR(session.state.view().twist, base::pi / 2, 1e-12);
    EXPECT_EQ(session.output.find("UCS"), std::string::npos) << session.output;
    EXPECT_NE(session.output.find("命令: ZOOM\n指定窗口的角点或 [范围(E)/窗口(W)]:W\n指定第一个角点:0,0\n指定对角点:10,20,0"), std::string::npos) << session.output;
}
