// Keys from a terminal's bytes: Esc alone told from the sequences of the cursor keys.
#include "host/editor/TerminalKeys.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace editor;

TEST(TerminalKeys, EscapeSequencesCharactersAndControlKeys)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::string const bytes = "\x1b[A\x1b[3~\x1bOH墙\x7f\t\x04\x03\x1b[1;5C\x1bx\r";
    ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    TerminalKeys keys(ends[0]);
    using Kind = Key::Kind;
    for (Kind expected : { Kind::Up, Kind::Delete, Kind::Home, Kind::Character, Kind::Backspace, Kind::Tab, Kind::EndOfFile, Kind::Interrupt,
             Kind::Right, Kind::Ignored, Kind::Enter }) {
        Key const key = keys.next();
        EXPECT_EQ(key.kind, expected) << int(expected);
        if (key.kind == Kind::Character) {
            EXPECT_EQ(key.text, "墙");
        }
    }
    // Esc with nothing after it is the key itself, once the gap has passed; two at once are two.
    ASSERT_EQ(write(ends[1], "\x1b", 1), 1);
    EXPECT_EQ(keys.next().kind, Kind::Escape);
    ASSERT_EQ(write(ends[1], "\x1b\x1b\x1b[B", 5), 5);
    close(ends[1]);
    for (Kind expected : { Kind::Escape, Kind::Escape, Kind::Down, Kind::InputClosed })
        EXPECT_EQ(keys.next().kind, expected) << int(expected);
    close(ends[0]);
}
