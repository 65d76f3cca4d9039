// A user that answers from a script, in order, and stops the run at the first line that does not fit.
#pragma once

#include "host/editor/ScriptLanguage.h"
#include "host/editor/User.h"

#include <optional>
#include <string>
#include <vector>

namespace editor {

// What an unknown command typed by a script does: a warning with the script's place, or the
// script's failure (--strict).
enum class UnknownCommands {
    Warn,
    Fail,
};

class ScriptUser final : public User {
public:
    static base::ErrorOr<ScriptUser> load(std::string const& path);
    // A script held in memory; file_name only names it in messages.
    static base::ErrorOr<ScriptUser> from_text(std::string file_name, std::string_view text, UnknownCommands = UnknownCommands::Warn);

    base::ErrorOr<Answer> next(Question) override;
    base::ErrorOr<void> reject(std::string_view reason) override;
    base::ErrorOr<void> reject(Question expected) override;
    base::ErrorOr<void> report_unknown_command(std::string_view name) override;
    bool has_failed() const override { return m_failure.has_value(); }

    bool is_finished() const { return m_next == m_lines.size(); }

private:
    ScriptUser(std::string file_name, std::vector<ScriptLine> lines, UnknownCommands unknown_commands)
        : m_file_name(std::move(file_name))
        , m_lines(std::move(lines))
        , m_unknown_commands(unknown_commands)
    {
    }
    std::string place(int line) const;

    base::Error fail(int line, std::string_view reason);

    std::string m_file_name;
    std::vector<ScriptLine> m_lines;
    UnknownCommands m_unknown_commands;
    size_t m_next { 0 };
    std::optional<base::Error> m_failure;
};

}
