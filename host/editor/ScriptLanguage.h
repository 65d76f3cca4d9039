// The script language: one answer a line, read from a file and handed out in order.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/Answer.h"

#include <optional>
#include <string>
#include <string_view>

namespace editor {

struct ScriptLine {
    int number { 0 };    // 1-based line number in the file
    std::string source;  // the line as written, without its line end and trailing blanks
    Answer answer;
};

// One line: nothing for a comment line; an error (without place) for a line that is not an answer.
base::ErrorOr<std::optional<Answer>> parse_script_line(std::string_view line);

// The script line that gives the answer again: how a session at a terminal is written down so
// that it can be run as a script. Nothing for the end of input.
std::optional<std::string> script_line_of(Answer const&);

// What a person types at a dialog prompt besides the script lines: Enter alone presses the default
// button, "ID" clicks control ID, "ID=TEXT" sets its text. Nothing for other input.
std::optional<DialogAction> dialog_short_form(std::string_view typed);

// The button a line typed at a message box names: Enter alone the default one, else the button's
// name or its first letter in either case (Y, N, OK or O, C for Cancel). Nothing for other input.
std::optional<MessageBoxReply> message_box_button_named(std::string_view typed);

// No answer needs more; a longer line is a file that is no script, refused before it is copied
// into prompts, transcripts and messages.
constexpr std::size_t max_script_line_bytes = 1024 * 1024;

// The answers of a script one line after the other, parsed as they are asked for, so that a long
// script is held as its text alone. Errors read "script FILE:LINE: reason". The text must outlive
// the reader.
class ScriptReader {
public:
    ScriptReader(std::string file_name, std::string_view text)
        : m_file_name(std::move(file_name))
        , m_text(text)
    {
    }
    // The next line that gives an answer; nothing at the end of the text.
    base::ErrorOr<std::optional<ScriptLine>> next();

private:
    std::string m_file_name;
    std::string_view m_text;
    size_t m_at { 0 };
    int m_number { 0 };
};

}
