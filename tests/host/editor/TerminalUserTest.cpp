// The terminal user over a pipe as standard input: answers in script forms, slips asked again, end of input.
#include "host/editor/TerminalUser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace editor;

namespace {

// Standard input reads the text for the lifetime of the object.
class StandardInputFrom {
public:
    // The whole text goes into the pipe before anything reads it, so it has to fit the pipe's
    // buffer or write would block. Closing the write end makes the reader meet the end of input
    // right after the last byte.
    explicit StandardInputFrom(std::string const& text)
    {
        int pipe_ends[2];
        EXPECT_EQ(pipe(pipe_ends), 0);
        EXPECT_EQ(write(pipe_ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(pipe_ends[1]);
        std::fflush(stdin);
        // dup keeps the former standard input open, because dup2 closes whatever descriptor 0
        // referred to; the destructor puts this copy back.
        m_saved = dup(STDIN_FILENO);
        dup2(pipe_ends[0], STDIN_FILENO);
        close(pipe_ends[0]);
        std::clearerr(stdin);
    }
    ~StandardInputFrom()
    {
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
        // Reading the pipe to its end can leave stdin's end-of-file flag set, which would carry
        // over to later readers.
        std::clearerr(stdin);
    }

private:
    int m_saved { -1 };
};

}

TEST(TerminalUser, AnswersInScriptFormsAndAsksAgainAfterASlip)
{
    // ZOOM answers the command. The single point question then uses up three lines: @pick 1,1 and
    // @frob are refused with a message, and 12,5 is returned.
    StandardInputFrom input("ZOOM\n@pick 1,1\n@frob\n12,5\n");
    TerminalUser user;
    testing::internal::CaptureStderr();
    EXPECT_EQ(std::get<TypedLine>(user.next(Question::Command).value()).text, "ZOOM");
    EXPECT_EQ(std::get<TypedLine>(user.next(Question::Point).value()).text, "12,5");
    EXPECT_FALSE(user.reject(Question::Point).is_error());
    // The end of input is Esc inside a command, and ends the session at the prompt.
    EXPECT_EQ(user.next_dialog_action().value().kind, DialogAction::Kind::Escape);
    EXPECT_TRUE(std::holds_alternative<EndOfInput>(user.next(Question::Command).value()));
    auto const told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("expected a point, got '@pick 1,1'"), std::string::npos) << told;
    EXPECT_NE(told.find("unknown action '@frob'"), std::string::npos) << told;
    EXPECT_NE(told.find("expected a point, got '12,5'"), std::string::npos) << told;
}

namespace {

// Notes what a session's record is told, in order.
struct NotedRecord final : AnswerRecord {
    std::vector<std::string> notes;
    void answer_given() override { notes.push_back("given"); }
    void answer_taken(std::string const& line) override { notes.push_back("taken " + line); }
    void answer_refused() override { notes.push_back("refused"); }
};

}

TEST(TerminalUser, ShortFormsAtADialogAndButtonNamesAtAMessageBoxAreRecordedAsScriptLines)
{
    // The first dialog question passes over ? and frob and returns 209=500; 1 is a click, the
    // empty line is Enter, and the message box passes over maybe and takes n as No.
    StandardInputFrom input("?\nfrob\n209=500\n1\n\nmaybe\nn\n");
    TerminalUser user;
    NotedRecord record;
    user.set_answer_record(&record);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto const text = user.next_dialog_action().value();
    EXPECT_EQ(text.kind, DialogAction::Kind::SetText);
    EXPECT_EQ(text.control_id, 209);
    EXPECT_EQ(user.next_dialog_action().value().kind, DialogAction::Kind::Click);
    // The click was given but not yet taken, so the record notes given and then refused, with no
    // taken line for it. The lines ?, frob and maybe never become answers and leave no note.
    EXPECT_FALSE(user.reject("dialog 203, control 1: no such control").is_error());
    EXPECT_EQ(user.next_dialog_action().value().kind, DialogAction::Kind::Enter);
    // The part after the line break is what gets printed again when an answer is refused.
    user.show("\n[删除] 真的删除? [是] [否]");
    EXPECT_EQ(user.next_message_box_reply().value().button, MessageBoxReply::Button::No);
    EXPECT_TRUE(std::holds_alternative<EndOfInput>(user.next(Question::Command).value()));
    auto const shown = testing::internal::GetCapturedStdout();
    auto const told = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("ID=文字"), std::string::npos) << shown;
    // The box's line is asked again after the refused answer.
    EXPECT_NE(shown.find("[删除] 真的删除? [是] [否][删除] 真的删除? [是] [否]"), std::string::npos) << shown;
    EXPECT_NE(told.find("expected a control's ID, ID=TEXT, Enter or a dialog line such as @click ID (? lists them), got 'frob'"), std::string::npos) << told;
    EXPECT_NE(told.find("expected Enter for the default button, a button's name or its first letter (Y, N, OK, C), got 'maybe'"), std::string::npos) << told;
    EXPECT_EQ(record.notes, (std::vector<std::string> { "given", "taken @text 209 500", "given", "refused", "given", "taken @enter", "given", "taken @answer no" }));
}
