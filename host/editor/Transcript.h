// The command-line transcript: what the host prints, the prompts, and the user's answers echoed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

struct TranscriptSink {
    std::function<void(std::string_view)> write;
    // A terminal shows what the person typed already, so echoes are not written to it again.
    bool shows_typing { false };
};

class Transcript {
public:
    void add_sink(TranscriptSink sink) { m_sinks.push_back(std::move(sink)); }

    // Text as given: prompts begin with a line feed and carry none at the end.
    void print(std::string_view text);
    // An answer the user gave, written after its prompt as a command line shows it.
    void echo(std::string_view answer);
    // Ends the open line, if any, so that a finished session ends with a line feed.
    void end_line();

private:
    void write(std::string_view text, bool is_echo);

    std::vector<TranscriptSink> m_sinks;
    bool m_line_open { false };
};

}
