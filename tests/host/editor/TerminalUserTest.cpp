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
    explicit StandardInputFrom(std::string const& text)
    {
        int pipe_ends[2];
        EXPECT_EQ(pipe(pipe_ends), 0);
        EXPECT_EQ(write(pipe_ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(pipe_ends[1]);
        std::fflush(stdin);
        m_saved = dup(STDIN_FILENO);
        dup2(pipe_ends[0], STDIN_FILENO);
        close(pipe_ends[0]);
        std::clearerr(stdin);
    }
    ~StandardInputFrom()
    {
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
        std::clearerr(stdin);
    }

private:
    int m_saved { -1 };
};

}

TEST(TerminalUser, AnswersInScriptFormsAndAsksAgainAfterASlip)
{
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
