// Where a person's answers are written down, to be given again as a script.
#pragma once

#include <string>

namespace editor {

// A record of a session's answers as the script lines that give them again. An answer is given
// before the host has judged it: what the host prints next belongs after it if it is taken, and
// in its place if it is refused.
class AnswerRecord {
public:
    virtual ~AnswerRecord() = default;
    virtual void answer_given() = 0;
    virtual void answer_taken(std::string const& script_line) = 0;
    virtual void answer_refused() = 0;
};

}
