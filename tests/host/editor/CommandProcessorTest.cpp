// The command processor driven by a script: prompts, echoes, the idle prompt, transparent and pick-first commands.
#include "EditorSession.h"

#include "host/editor/Conversions.h"

using namespace editor;
using editor::testing::EditorSession;

// The script answers one prompt per line, and the whole transcript is compared, so a stray line
// break or a missing echo fails the test. The name is typed in lower case, finds the command
// registered as TPOINT and is echoed as typed.
TEST(CommandProcessor, RegisteredCommandAsksAndTheTranscriptReadsLikeASession)
{
    EditorSession session("tpoint\n10,20\n@5,-5\ns\n\n");
    session.command("TPOINT", 0, [&] {
        session.editor.command_line().print("\n测试:");
        auto const first = session.input().get_point("\n指定点: ");
        // The first point is handed on as the base, so the relative answer @5,-5 becomes 10 + 5,
        // 20 - 5, which is 15,15.
        auto const second = session.input().get_point("\n下一点: ", first.value);
        session.editor.command_line().print("\n" + format_real(second.value.x, {}).value() + "," + format_real(second.value.y, {}).value());
        // The keyword list is set just before the prompt it is for. The answer "s" matches the
        // capital letter of Select and comes back as the whole keyword, not as typed.
        session.input().init_get(0, "Select ");
        auto const word = session.input().get_point("\n方向[选择(S)]:");
        EXPECT_EQ(word.status, InputStatus::Keyword);
        EXPECT_EQ(word.keyword, "Select");
        session.input().init_get(0, "Y N ");
        // The empty last line is Enter. It gives None, not Y: the default in angle brackets is
        // prompt text that the caller has to apply.
        EXPECT_EQ(session.input().get_keyword("\n删除(Y/N)<Y>:").status, InputStatus::None);
    });
    ASSERT_FALSE(session.run().is_error());
    EXPECT_EQ(session.output, "\n命令: tpoint\n测试:\n指定点: 10,20\n下一点: @5,-5\n15.0000,15.0000\n方向[选择(S)]:s\n删除(Y/N)<Y>:\n命令: \n");
}

TEST(CommandProcessor, IdlePromptReportsUnknownNamesRepeatsOnEnterAndIgnoresEsc)
{
    // The four runs are count, the empty line that repeats it, the name with blanks around it, and
    // the name with the _. prefix. The trailing blanks do not repeat the command once more.
    EditorSession session("frob\n@esc\ncount\n\n  Count  \n_.count\n");
    int runs = 0;
    session.command("COUNT", 0, [&] { ++runs; });
    ASSERT_FALSE(session.run().is_error());
    EXPECT_EQ(runs, 4);
    // The echo keeps the typed case while the message shows the name in capitals. Neither the
    // unknown name nor Esc fails the run.
    EXPECT_NE(session.output.find("\n命令: frob\n未知命令“FROB”。\n命令: *取消*\n命令: count"), std::string::npos) << session.output;
}

TEST(CommandProcessor, TransparentCommandRunsInsideAWaitingPrompt)
{
    // ASK waits for a point through three quoted lines: 'inside runs, 'plain is refused because it
    // lacks Transparent, 'nothing is unknown. Then 3,4 still answers the same prompt.
    EditorSession session("ask\n'inside\n'plain\n'nothing\n3,4\n");
    std::vector<std::string> events;
    session.command("ASK", 0, [&] {
        auto const point = session.input().get_point("\n点:");
        events.push_back("point " + std::to_string(int(point.value.x)) + "," + std::to_string(int(point.value.y)));
    });
    session.command("INSIDE", Transparent | UsePickSet, [&] { events.push_back("inside"); });
    session.command("PLAIN", 0, [&] { events.push_back("plain"); });
    ::testing::internal::CaptureStderr();
    ASSERT_FALSE(session.run().is_error());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "script t.scr:4: unknown command \"nothing\"\n");
    EXPECT_EQ(events, (std::vector<std::string> { "inside", "point 3,4" }));
    EXPECT_NE(session.output.find("** 不能透明地使用该命令 **"), std::string::npos);
    EXPECT_NE(session.output.find("未知命令“NOTHING”。"), std::string::npos);
}

TEST(CommandProcessor, PickFirstSetGoesToThePickFirstCommandOnly)
{
    db::testing::DrawingBuilder builder;
    builder.line({ 0, 0 }, { 10, 0 }).line({ 0, 5 }, { 10, 5 });
    // Handles are read before build() gives the drawing to the session, since the script text has
    // to name them.
    auto const first = builder.database().model_space().all_entities()[0]->handle();
    auto const second = builder.database().model_space().all_entities()[1]->handle();
    // Second before first, the reverse of drawing order, so the check below shows that a selection
    // keeps the order it was made in.
    std::string const preselect = "@preselect #" + second.to_hex() + " #" + first.to_hex() + "\n";
    EditorSession session(preselect + "picky\n" + preselect + "plain\n@select\n", builder.build());
    std::vector<std::vector<db::Handle>> selections;
    auto const select = [&] { selections.push_back(session.input().select("\n选择对象:").value); };
    // A command it sends first does not take its pick-first set.
    session.command("PICKY", Transparent | UsePickSet, [&] {
        EXPECT_TRUE(session.editor.processor().run_sent({ "SENT" }));
        select();
    });
    // UsePickSet matters here: without it SENT could not claim the set, and the check on PICKY
    // would prove nothing.
    session.command("SENT", UsePickSet, [] {});
    // Without UsePickSet the select call asks in spite of the preselection, and the bare @select
    // answers it with nothing, hence the empty second selection.
    session.command("PLAIN", 0, select);
    ASSERT_FALSE(session.run().is_error());
    ASSERT_EQ(selections.size(), 2u);
    EXPECT_EQ(selections[0], (std::vector<db::Handle> { second, first }));
    EXPECT_TRUE(selections[1].empty());
    // The set is gone at the end even though PLAIN did not use it.
    EXPECT_EQ(session.state.pick_first().size(), 0u);
}

TEST(CommandProcessor, CommandsSentByCodeRunInsideTheCommandAndCmdechoZeroHidesThem)
{
    db::testing::DrawingBuilder builder;
    builder.line({ 100, 100 }, { 300, 200 });
    EditorSession session("fit\nquiet\n", builder.build());
    session.command("FIT", 0, [&] { EXPECT_TRUE(session.editor.processor().run_sent({ "ZOOM", "E" })); });
    session.command("QUIET", 0, [&] {
        // Prompts and echoes of sent commands are held back until the reset below, but not errors:
        // NOSUCH makes run_sent return false and its message is still shown.
        ASSERT_FALSE(session.editor.variables().set("CMDECHO", std::int16_t { 0 }).is_error());
        EXPECT_TRUE(session.editor.processor().run_sent({ "UCS", "W" }));
        EXPECT_FALSE(session.editor.processor().run_sent({ "NOSUCH", "X" }));
        ASSERT_FALSE(session.editor.variables().set("CMDECHO", std::int16_t { 1 }).is_error());
    });
    ASSERT_FALSE(session.run().is_error());
    EXPECT_NE(session.output.find("\n命令: ZOOM\n指定窗口的角点或 [范围(E)/窗口(W)]:E"), std::string::npos) << session.output;
    EXPECT_EQ(session.output.find("UCS"), std::string::npos) << session.output;
    EXPECT_NE(session.output.find("未知命令“NOSUCH”。"), std::string::npos);
    // The line spans 200 by 100 units, so its middle is 200,150. At an aspect of 1280 / 800 = 1.6
    // the width needs a view height of 125, more than the 100 the line itself is high.
    auto const& view = session.state.view();
    EXPECT_DOUBLE_EQ(view.centre.x, 200);
    EXPECT_DOUBLE_EQ(view.centre.y, 150);
    EXPECT_DOUBLE_EQ(view.height, 200 / 1.6);  // 1280 × 800 pixels: the width decides
}

TEST(CommandProcessor, AnswerThatDoesNotFitStopsTheRunWithFileAndLine)
{
    struct Case {
        char const* script;
        char const* error;
        char const* transcript_end;  // no prompt is left standing after the failure
    };
    // The number after t.scr is the line that failed; a script that runs out is reported at its
    // last line. Text that does not fit is echoed after the prompt, the @click directive is not.
    // The @panel case fails at the idle prompt, so ASK does not run there.
    Case const cases[] = {
        { "ask\nabc\n", "script t.scr:2: expected a point, got 'abc'", "命令: ask\n点:abc\n" },
        { "ask\n@click 1\n", "script t.scr:2: expected a point, got '@click 1'", "命令: ask\n点:\n" },
        { "ask\n", "script t.scr:1: the script ended while the host expects a point", "命令: ask\n点:\n" },
        { "@panel 301\n", "script t.scr:1: no control bar with button 301 is shown", "\n命令: \n" },
    };
    for (auto const& c : cases) {
        EditorSession session(c.script);
        int after = 0;
        session.command("ASK", 0, [&] {
            // The unfit answer reaches the command as Cancel, so its code can return in the usual
            // way; the error itself comes out of run() afterwards.
            EXPECT_EQ(session.input().get_point("\n点:").status, InputStatus::Cancel);
            ++after;
        });
        auto const result = session.run();
        ASSERT_TRUE(result.is_error()) << c.script;
        EXPECT_EQ(result.error().message(), c.error);
        EXPECT_TRUE(session.output.ends_with(c.transcript_end)) << session.output;
    }
}

TEST(CommandProcessor, TypedInputQueuedByProgramsRunsWhenIdleBeforeTheNextLine)
{
    EditorSession session("@panel 301\n1,2\nlast\n");
    std::vector<std::string> events;
    session.editor.processor().on_panel_button = [&](int id) {
        // The blank after FIRST ends the name as Enter would, so the command starts without help
        // from the script.
        session.editor.command_line().queue_typed(id == 301 ? "FIRST " : "");
        return id == 301;
    };
    // A command's own queued text waits until it has finished, even while it still asks.
    session.command("FIRST", 0, [&] {
        // The get_point below does not take this text but gets 1,2 from the script, so y is 2.
        // Once FIRST is done, AFTER starts and 3,4 answers it, so y is 4; the script line "last"
        // comes after both.
        session.editor.command_line().queue_typed("AFTER 3,4\n");
        auto const point = session.input().get_point("\n点:");
        events.push_back("first " + std::to_string(int(point.value.y)));
    });
    session.command("AFTER", 0, [&] {
        auto const point = session.input().get_point("\n点:");
        events.push_back("after " + std::to_string(int(point.value.y)));
    });
    session.command("LAST", 0, [&] { events.push_back("last"); });
    ASSERT_FALSE(session.run().is_error());
    EXPECT_EQ(events, (std::vector<std::string> { "first 2", "after 4", "last" }));
    EXPECT_NE(session.output.find("命令: FIRST\n点:1,2\n命令: AFTER\n点:3,4"), std::string::npos) << session.output;
}

TEST(CommandProcessor, BlanksAfterACommandNameEndAnswersAsEnterDoes)
{
    // Leading blanks are skipped. The blank after ask ends the name, the first one after 1,2 ends
    // the point, and the second is an Enter of its own, so the second prompt gets None. The line
    // end closes 3,4.
    EditorSession session("  ask 1,2  3,4\n");
    std::vector<std::string> points;
    session.command("ASK", 0, [&] {
        for (int i = 0; i < 3; ++i) {
            auto const point = session.input().get_point("\n点:");
            points.push_back(point.status == InputStatus::None ? "enter" : std::to_string(int(point.value.x)));
        }
    });
    ASSERT_FALSE(session.run().is_error());
    EXPECT_EQ(points, (std::vector<std::string> { "1", "enter", "3" }));
}

TEST(CommandProcessor, SystemVariableNamesAskForANewValue)
{
    EditorSession session("cmdecho\n0\nluprec\n\nucsname\nask\n'pickbox\n5\n1,2\nluprec\nx\n");
    session.command("ASK", 0, [&] { session.input().get_point("\n点:"); });
    auto const result = session.run();
    ASSERT_TRUE(result.is_error());
    EXPECT_EQ(result.error().message(), "script t.scr:11: 'x' is not a value of the kind LUPREC holds");
    auto& variables = session.editor.variables();
    EXPECT_EQ(std::get<std::int16_t>(variables.get("CMDECHO").value()), 0);
    EXPECT_EQ(std::get<std::int16_t>(variables.get("LUPREC").value()), 4);
    EXPECT_EQ(variables.pick_box(), 5);
    EXPECT_NE(session.output.find("命令: cmdecho\n输入 CMDECHO 的新值 <1>:0"), std::string::npos) << session.output;
    EXPECT_NE(session.output.find("UCSNAME = \"\" (只读)"), std::string::npos);
    // CMDECHO is 0 by this time, yet the prompts show: it silences commands sent by code, not
    // typed ones. Once the variable is set, ASK's prompt is printed again.
    EXPECT_NE(session.output.find("点:'pickbox\n输入 PICKBOX 的新值 <3>:5\n点:1,2"), std::string::npos);
}

TEST(CommandProcessor, AValueAVariableRefusesStopsTheScriptWithTheVariablesReason)
{
    struct Case {
        char const* script;
        char const* message;
    };
    // Both answers are of the right kind, a whole number and a name, so they get past the check
    // that stopped 'x' above. The variable itself refuses them, and its reason is passed on with
    // the script line.
    Case const cases[] = {
        { "luprec\n9\n", "script t.scr:2: LUPREC must be 0 to 8, not 9" },
        { "clayer\nnope\n", "script t.scr:2: there is no layer nope" },
    };
    for (auto const& test : cases) {
        EditorSession session(test.script);
        auto const result = session.run();
        ASSERT_TRUE(result.is_error()) << test.script;
        EXPECT_EQ(result.error().message(), test.message);
    }
}
