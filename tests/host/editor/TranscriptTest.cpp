// The transcript: every sink gets the text as printed; a terminal, which shows typing itself, gets no echoes.
#include "host/editor/Transcript.h"

#include <gtest/gtest.h>

using namespace editor;

TEST(Transcript, EchoesSkipSinksThatShowTypingAndTheEndClosesAnOpenLine)
{
    Transcript transcript;
    std::string file, terminal;
    transcript.add_sink({ [&](std::string_view text) { file += text; } });
    transcript.add_sink({ [&](std::string_view text) { terminal += text; }, true });
    transcript.print("\n命令: ");
    transcript.echo("ZOOM");
    transcript.print("\n指定:");
    transcript.echo("");
    transcript.end_line();
    transcript.end_line();
    EXPECT_EQ(file, "\n命令: ZOOM\n指定:\n");
    EXPECT_EQ(terminal, "\n命令: \n指定:\n");
}
