// Key presses from a terminal in raw mode: characters, editing keys and escape sequences told apart.
#pragma once

#include <optional>
#include <string>

namespace editor {

struct Key {
    enum class Kind {
        Character,  // text holds one UTF-8 character
        Enter,
        Backspace,
        Delete,
        Left,
        Right,
        Up,
        Down,
        Home,
        End,
        Tab,
        KillLine,       // Ctrl-U
        KillToEnd,      // Ctrl-K
        EndOfFile,      // Ctrl-D
        Escape,
        Interrupt,      // Ctrl-C
        InputClosed,    // the terminal went away
        Ignored,        // a sequence or control key that edits nothing
    };
    Kind kind { Kind::Ignored };
    std::string text;
};

// Reads keys from a file descriptor. Esc alone is told from the start of an arrow key's sequence by
// the time until the next byte: a terminal sends a sequence at once, a person cannot type that fast.
class TerminalKeys {
public:
    explicit TerminalKeys(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    Key next();

private:
    enum class Read {
        Byte,
        Timeout,
        Interrupt,
        Closed,
    };
    // timeout_ms < 0 waits for ever.
    Read read_byte(unsigned char& byte, int timeout_ms);
    Key escape_sequence();
    Key character(unsigned char lead);

    int m_descriptor;
    // A byte read ahead that starts the next key: the second Esc of a quick double press.
    std::optional<unsigned char> m_read_ahead;
};

}
