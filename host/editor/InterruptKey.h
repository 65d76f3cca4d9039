// Ctrl-C as the key that cancels, not as the signal that ends the program.
#pragma once

#include <csignal>

namespace editor {

// While one lives, SIGINT (Ctrl-C at the terminal, or kill -INT) is caught and only noted, so that
// a person who presses it loses nothing; the line editor takes the note as a cancel. The handler
// is an ordinary installed one: code that guards a critical section may save and restore it.
class InterruptKey {
public:
    InterruptKey();
    ~InterruptKey();
    InterruptKey(InterruptKey const&) = delete;
    InterruptKey& operator=(InterruptKey const&) = delete;

    // True when SIGINT came since the last call; clears the note.
    static bool take_pressed();

private:
    struct sigaction m_previous {};
};

}
