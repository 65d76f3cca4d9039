// The script language: one answer a line, read from a file and handed out in order.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/Answer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

struct ScriptLine {
    int number { 0 };    // 1-based line number in the file
    std::string source;  // the line as written, without its line end and trailing blanks
    Answer answer;
};

// One line: nothing for a comment line; an error (without place) for a line that is not an answer.
base::ErrorOr<std::optional<Answer>> parse_script_line(std::string_view line);

// A whole script; errors read "script FILE:LINE: reason".
base::ErrorOr<std::vector<ScriptLine>> parse_script(std::string_view file_name, std::string_view text);

}
