// Writing transcript text to every sink.
#include "host/editor/Transcript.h"

namespace editor {

// Passes each non-empty text to the sinks, skipping echoes where typing already shows, and tracks
// whether its last character left a line open for end_line() to close.
void Transcript::write(std::string_view text, bool is_echo)
{
    if (text.empty())
        return;
    m_line_open = text.back() != '\n';
    for (auto const& sink : m_sinks)
        if (!is_echo || !sink.shows_typing)
            sink.write(text);
}

void Transcript::print(std::string_view text) { write(text, false); }

void Transcript::echo(std::string_view answer) { write(answer, true); }

void Transcript::end_line()
{
    if (m_line_open)
        print("\n");
}

}
