// The script language: what each line answers, and how a line that does not fit stops the run.
#include "host/editor/ScriptText.h"
#include "host/editor/ScriptUser.h"

#include <gtest/gtest.h>

using namespace editor;

namespace {

Answer parsed(std::string_view line)
{
    // For lines that must give an answer. Comments and malformed lines give none to unwrap, so
    // tests of those call parse_script_line() or error_of() instead.
    auto answer = parse_script_line(line);
    EXPECT_FALSE(answer.is_error()) << line << ": " << (answer.is_error() ? answer.error().message() : "");
    EXPECT_TRUE(answer.value().has_value()) << line;
    return *answer.value();
}

// std::get throws if the line gave another kind of answer, which fails the test without a check of
// its own.
DialogAction dialog_action(std::string_view line) { return std::get<DialogAction>(parsed(line)); }

SelectionSpec selection(std::string_view line) { return std::get<Selecting>(parsed(line)).spec; }

std::string error_of(std::string_view text)
{
    // Going through a whole script, not a single line, is what puts the file name and line number
    // into the message. An empty result means the script was accepted.
    auto const user = ScriptUser::from_text("s.scr", text);
    return user.is_error() ? user.error().message() : "";
}

}

TEST(ScriptLanguage, TypedLinesKeepTheirTextWithoutLineEndOrTrailingBlanks)
{
    EXPECT_EQ(std::get<TypedLine>(parsed("ZOOM  \r")).text, "ZOOM");
    // A leading @ doesn't make an action by itself: a relative point stays typed text.
    EXPECT_EQ(std::get<TypedLine>(parsed("@10,0")).text, "@10,0");
    // A line of blanks is an answer, the same as pressing Enter.
    EXPECT_EQ(std::get<TypedLine>(parsed("   ")).text, "");
    EXPECT_EQ(std::get<TypedLine>(parsed("'ONALLLAYER")).text, "'ONALLLAYER");
    EXPECT_TRUE(std::holds_alternative<EscapeKey>(parsed("@esc")));
    // A comment parses without error but holds no answer, which sets it apart from an empty line.
    EXPECT_FALSE(parse_script_line("  # a comment").value().has_value());
}

TEST(ScriptLanguage, PicksAndSelections)
{
    EXPECT_EQ(std::get<base::Point2>(std::get<EntityPick>(parsed("@pick 12.5,-3")).target), (base::Point2 { 12.5, -3 }));
    EXPECT_EQ(std::get<std::uint64_t>(std::get<EntityPick>(parsed("@pick #1fA")).target), 0x1FAu);

    // Repeated handles are kept here. They are dropped later, when the selection is made from the
    // drawing.
    EXPECT_EQ(selection("@select #2B #1a #2b").handles, (std::vector<std::uint64_t> { 0x2B, 0x1A, 0x2B }));
    EXPECT_TRUE(selection("@select").handles.empty());
    auto const window = selection("@select window 0,0 10,5");
    EXPECT_EQ(window.mode, SelectionSpec::Mode::Window);
    EXPECT_EQ(window.second_corner, (base::Point2 { 10, 5 }));
    EXPECT_EQ(selection("@select CROSSING 1,1 0,0").mode, SelectionSpec::Mode::Crossing);
    EXPECT_EQ(selection("@select all").mode, SelectionSpec::Mode::All);
    // Quotes keep the blanks at both ends, which would otherwise be trimmed.
    EXPECT_EQ(selection("@select layer \" 图框 \"").layer, " 图框 ");
    EXPECT_TRUE(std::get<Selecting>(parsed("@preselect #A")).is_preselection);
}

TEST(ScriptLanguage, DialogActionsTakeTheRestOfTheLineAsText)
{
    using Kind = DialogAction::Kind;
    // Fields an action doesn't use keep their defaults: id 0, empty text, index -1 and unchecked.
    struct Case {
        char const* line;
        Kind kind;
        int id;
        char const* text;
        int index;
        bool checked;
    };
    // An unquoted #3 chooses by index, while the quoted one is the text "#3". For @check the last
    // word is the state and anything between it and the id names an entry, so "图层 1 ON" splits
    // into "图层 1" and on.
    Case const cases[] = {
        { "@dialog 208", Kind::ExpectDialog, 208, "", -1, false },
        { "@click 1", Kind::Click, 1, "", -1, false },
        { "@dblclick 232  实体1 ", Kind::DoubleClick, 232, "实体1", -1, false },
        { "@text 215 12.5", Kind::SetText, 215, "12.5", -1, false },
        { "@text 215 \"  a b \"", Kind::SetText, 215, "  a b ", -1, false },
        { "@text 215", Kind::SetText, 215, "", -1, false },
        { "@choose 208 A1", Kind::ChooseText, 208, "A1", -1, false },
        { "@choose 208 #3", Kind::ChooseIndex, 208, "", 3, false },
        { "@choose 208 \"#3\"", Kind::ChooseText, 208, "#3", -1, false },
        { "@check 209 off", Kind::Check, 209, "", -1, false },
        { "@check 230 图层 1 ON", Kind::CheckEntry, 230, "图层 1", -1, true },
        { "@enter", Kind::Enter, 0, "", -1, false },
        { "@panel 301", Kind::Panel, 301, "", -1, false },
    };
    for (auto const& c : cases) {
        auto const action = dialog_action(c.line);
        EXPECT_EQ(action.kind, c.kind) << c.line;
        EXPECT_EQ(action.control_id, c.id) << c.line;
        EXPECT_EQ(action.text, c.text) << c.line;
        EXPECT_EQ(action.index, c.index) << c.line;
        EXPECT_EQ(action.checked, c.checked) << c.line;
    }
    EXPECT_EQ(std::get<MessageBoxReply>(parsed("@answer No")).button, MessageBoxReply::Button::No);
}

TEST(ScriptLanguage, MalformedActionsNameFileAndLine)
{
    EXPECT_EQ(error_of("ZOOM\r\n# note\n@click\n"), "script s.scr:3: '@click' needs a control id, got ''");
    EXPECT_EQ(error_of("@frobnicate 1"), "script s.scr:1: unknown action '@frobnicate'");
    EXPECT_EQ(error_of("\n@pick 1;2"), "script s.scr:2: '1;2' is not a point x,y");
    EXPECT_EQ(error_of("@select #12 #zz"), "script s.scr:1: '#zz' is not a handle such as #1F");
    // The first corner is read, and the missing second one fails as an empty point.
    EXPECT_EQ(error_of("@select window 0,0"), "script s.scr:1: '' is not a point x,y");
    EXPECT_EQ(error_of("@check 209 maybe"), "script s.scr:1: '@check' ends in on or off, got 'maybe'");
    EXPECT_EQ(error_of("@answer perhaps"), "script s.scr:1: '@answer' takes yes, no, ok or cancel, got 'perhaps'");
    EXPECT_EQ(error_of("@click 1 2"), "script s.scr:1: '@click' takes only a control id");
}

TEST(ScriptLanguage, ALineLongerThanAnyAnswerIsRefusedWithItsPlace)
{
    std::string const longest(max_script_line_bytes, 'A');
    // The limit is 1048576 bytes. The carriage return makes it 1048577, while the line feed that
    // ends the line isn't counted.
    EXPECT_EQ(error_of("CLAYER\n" + longest + "\r\n"), "script s.scr:2: the line is 1048577 bytes long; a script line holds at most 1048576")
        << "the carriage return counts";
    // The "# " adds 2 bytes to the 10485760 that follow it.
    EXPECT_EQ(error_of("ZOOM\n# " + std::string(10 * max_script_line_bytes, 'x')),
        "script s.scr:2: the line is 10485762 bytes long; a script line holds at most 1048576")
        << "a comment too";
    // A line of exactly the limit still passes.
    EXPECT_EQ(error_of("CLAYER\n" + longest), "");
}

TEST(ScriptUser, HandsOutAnswersThatFitAndStopsAtTheFirstThatDoesNot)
{
    auto user = ScriptUser::from_text("run.scr", "DRAWFRAME\n@dialog 208\n@esc\n@click 1\n").release_value();
    EXPECT_EQ(std::get<TypedLine>(user.next(Question::Command).value()).text, "DRAWFRAME");
    EXPECT_EQ(user.next_dialog_action().value().control_id, 208);
    // At a dialog, @esc arrives as a dialog action, although the parser by itself gives an
    // EscapeKey.
    EXPECT_EQ(user.next_dialog_action().value().kind, DialogAction::Kind::Escape);
    // A click parses well but can't answer a request for a point, so whether an answer fits is
    // decided here, when it is asked for, and not when the script is loaded.
    auto const failure = user.next(Question::Point);
    ASSERT_TRUE(failure.is_error());
    EXPECT_EQ(failure.error().message(), "script run.scr:4: expected a point, got '@click 1'");
    // The failure sticks, so a caller that can only cancel still ends the run.
    EXPECT_EQ(user.next(Question::Command).error().message(), failure.error().message());
}

TEST(ScriptUser, EndingWhileTheHostStillAsksIsAnErrorButNotAtTheIdlePrompt)
{
    auto idle = ScriptUser::from_text("a.scr", "ZOOM\n").release_value();
    (void)idle.next(Question::Command);
    // At the command prompt nothing is pending, so running out of lines is a normal end.
    EXPECT_TRUE(std::holds_alternative<EndOfInput>(idle.next(Question::Command).value()));

    auto asking = ScriptUser::from_text("b.scr", "ZOOM\n# end\n").release_value();
    (void)asking.next(Question::Command);
    EXPECT_EQ(asking.next(Question::Keyword).error().message(), "script b.scr:1: the script ended while the host expects a keyword");
}

TEST(ScriptUser, RejectionNamesTheAnswerThatMadeNoSense)
{
    // Any typed line may answer a request for a point, so next() hands out "abc". Only the host
    // can tell that it isn't one, and it then calls reject() to have the error placed at that
    // line.
    auto user = ScriptUser::from_text("c.scr", "abc\n@click 7\n").release_value();
    (void)user.next(Question::Point);
    EXPECT_EQ(user.reject(Question::Point).error().message(), "script c.scr:1: expected a point, got 'abc'");

    auto dialog = ScriptUser::from_text("d.scr", "@click 7\n").release_value();
    (void)dialog.next(Question::Dialog);
    // This form takes the host's own words and adds only the place.
    EXPECT_EQ(dialog.reject("dialog 208 has no control 7").error().message(), "script d.scr:1: dialog 208 has no control 7");
}

TEST(ScriptUser, MissingFileIsAnError)
{
    auto const user = ScriptUser::load("no-such-dir/none.scr");
    ASSERT_TRUE(user.is_error());
    // Only part of the message is compared, so any further detail in it may vary.
    EXPECT_NE(user.error().message().find("cannot open script no-such-dir/none.scr"), std::string::npos);

    // A folder opens like a file but cannot be read; it is not an empty script.
    auto const folder = ScriptUser::load(".");
    ASSERT_TRUE(folder.is_error());
    EXPECT_NE(folder.error().message().find("cannot read script ."), std::string::npos);
}

TEST(ScriptLanguage, EveryAnswerIsWrittenAsTheLineThatGivesItAgain)
{
    // Each line is already in the written form; parsing it and writing it back gives it unchanged.
    for (char const* line : { "ZOOM E", "", "@esc", "@pick 12.5,-3", "@pick #1FA", "@select #2B #1A", "@select",
             "@select window 0,0 10,5", "@select crossing -1.25,0 3,1e+20", "@select all", "@select layer \" 图框 \"",
             "@preselect #A", "@dialog 208", "@click 1", "@dblclick 232 实体1", "@text 215 \"  a b \"", "@text 215",
             "@text 215 \"#3\"", "@choose 208 A1", "@choose 208 #3", "@choose 208 \"#3\"", "@check 209 off",
             "@check 230 图层 1 on", "@enter", "@panel 301", "@answer yes", "@answer no", "@answer ok", "@answer cancel" }) {
        auto const written = script_line_of(parsed(line));
        ASSERT_TRUE(written.has_value()) << line;
        EXPECT_EQ(*written, line);
    }
    EXPECT_FALSE(script_line_of(EndOfInput {}).has_value());
    // No @answer names the default button, so it is written as the Enter key that presses it.
    EXPECT_EQ(script_line_of(MessageBoxReply { MessageBoxReply::Button::Default }), "@enter");
}

TEST(ScriptLanguage, ShortFormsAtADialogPromptAndButtonNamesAtAMessageBox)
{
    using Kind = DialogAction::Kind;
    struct DialogCase {
        char const* typed;
        std::optional<Kind> kind;
        int id;
        char const* text;
    };
    // Nothing typed means Enter, a number alone clicks that control, and id=text sets its text.
    // Blanks around the parts are dropped unless quoted. Without a number in front there is no
    // short form.
    for (auto const& c : { DialogCase { "", Kind::Enter, 0, "" }, DialogCase { " 1 ", Kind::Click, 1, "" },
             DialogCase { "209=500", Kind::SetText, 209, "500" }, DialogCase { "210 = \" 3 \"", Kind::SetText, 210, " 3 " },
             DialogCase { "209=", Kind::SetText, 209, "" }, DialogCase { "x=1", std::nullopt, 0, "" }, DialogCase { "OK", std::nullopt, 0, "" } }) {
        auto const action = dialog_short_form(c.typed);
        // This must stop the test on a mismatch, because c.kind is dereferenced below whenever
        // there is an action.
        ASSERT_EQ(action.has_value(), c.kind.has_value()) << c.typed;
        if (!action)
            continue;
        EXPECT_EQ(action->kind, *c.kind) << c.typed;
        EXPECT_EQ(action->control_id, c.id) << c.typed;
        EXPECT_EQ(action->text, c.text) << c.typed;
    }
    using Button = MessageBoxReply::Button;
    struct BoxCase {
        char const* typed;
        std::optional<Button> button;
    };
    // Names match in any case, in short form or in Chinese.
    for (auto const& c : { BoxCase { "", Button::Default }, BoxCase { "Y", Button::Yes }, BoxCase { "no", Button::No }, BoxCase { "Ok", Button::Ok },
             BoxCase { "o", Button::Ok }, BoxCase { "C", Button::Cancel }, BoxCase { "取消", Button::Cancel }, BoxCase { "是", Button::Yes },
             BoxCase { "maybe", std::nullopt } }) {
        auto const reply = message_box_button_named(c.typed);
        ASSERT_EQ(reply.has_value(), c.button.has_value()) << c.typed;
        if (reply) {
            EXPECT_EQ(reply->button, *c.button) << c.typed;
        }
    }
    // At a message box a typed line and @enter answer as well; elsewhere they stay what they are.
    Answer typed = TypedLine { "n" };
    // fit_answer() changes the answer in place: the typed "n" has become a MessageBoxReply when it
    // returns true.
    ASSERT_TRUE(fit_answer(typed, Question::MessageBox));
    EXPECT_EQ(std::get<MessageBoxReply>(typed).button, Button::No);
    Answer enter = DialogAction::of(Kind::Enter);
    ASSERT_TRUE(fit_answer(enter, Question::MessageBox));
    EXPECT_EQ(std::get<MessageBoxReply>(enter).button, Button::Default);
    Answer unknown = TypedLine { "maybe" };
    // Fitting to a message box fails for text that names no button, even though it is a typed
    // line.
    EXPECT_FALSE(fit_answer(unknown, Question::MessageBox));
}

TEST(ScriptText, AByteOrderMarkIsDroppedAndTextThatIsNotUtf8IsReadAsGbk)
{
    EXPECT_EQ(decode_script_text("\xEF\xBB\xBFZOOM\n").value().utf8, "ZOOM\n");
    // CD BC alone would pass as one UTF-8 character, but B2 can't start the next, so the whole
    // text is read as GBK, two bytes to a character.
    auto const gbk = decode_script_text("CLAYER\n\xCD\xBC\xB2\xE3\n").release_value();
    EXPECT_TRUE(gbk.was_gbk);
    EXPECT_EQ(gbk.utf8, "CLAYER\n图层\n");
    // The same text in UTF-8 is left as it is and not marked as GBK.
    auto const utf8 = decode_script_text("CLAYER\n图层\n").release_value();
    EXPECT_FALSE(utf8.was_gbk);
    EXPECT_EQ(utf8.utf8, "CLAYER\n图层\n");
}

TEST(ScriptUser, AnUnknownCommandIsReportedWithItsPlaceAndFailsAStrictScript)
{
    auto warned = ScriptUser::from_text("w.scr", "ZOOM\nfrob\n").release_value();
    (void)warned.next(Question::Command);
    (void)warned.next(Question::Command);
    testing::internal::CaptureStderr();
    // By default an unknown command only puts a warning on standard error, and the run can go on.
    EXPECT_FALSE(warned.report_unknown_command("frob").is_error());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "script w.scr:2: unknown command \"frob\"\n");

    auto strict = ScriptUser::from_text("s.scr", "frob\n", UnknownCommands::Fail).release_value();
    (void)strict.next(Question::Command);
    // In a strict script the report is an error. A long name is cut to its first 200 characters,
    // followed by three dots.
    EXPECT_EQ(strict.report_unknown_command(std::string(300, 'Q')).error().message(), "script s.scr:1: unknown command \"" + std::string(200, 'Q') + "...\"");
    EXPECT_TRUE(strict.has_failed());
}
