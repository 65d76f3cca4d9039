// Editing one line at a terminal: the prompt, the cursor keys, history and completion.
#pragma once

#include "host/editor/TerminalKeys.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

struct EditedLine {
    enum class End {
        Enter,
        Escape,      // Esc or Ctrl-C: the line is dropped
        EndOfInput,  // Ctrl-D on an empty line, or the input closed
    };
    End end { End::Enter };
    std::string text;
};

// The names that complete a word: those starting with it, ignoring letter case.
using Completer = std::function<std::vector<std::string>(std::string_view word)>;

// Reads lines from a terminal in raw mode, restored after each line, and writes the edited line
// back. The text is UTF-8 whatever the locale says; the line does not wrap, as a command line is
// short. When the input is not a terminal, lines are read as they come.
class LineEditor {
public:
    LineEditor(int input, int output);

    // Up and Down walk the history when with_history says so; Tab completes the first word.
    EditedLine read_line(std::string_view prompt, bool with_history, Completer const& complete);
    void add_history(std::string line);

private:
    EditedLine read_from_terminal(std::string_view prompt, bool with_history, Completer const& complete);
    EditedLine read_plain(std::string_view prompt);
    void write(std::string_view text) const;
    void redraw(std::string_view prompt) const;
    void complete_word(std::string_view prompt, Completer const& complete);
    void recall(int step);

    int m_input;
    int m_output;
    bool m_is_terminal;
    TerminalKeys m_keys;
    std::vector<std::string> m_history;
    // The line being edited, the cursor's byte offset in it, and where in the history it stands.
    std::string m_line;
    std::size_t m_cursor { 0 };
    std::size_t m_history_at { 0 };
    std::string m_unsent;
};

}
