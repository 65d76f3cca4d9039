// A user that answers from a script, in order, and stops the run at the first line that does not fit.
#pragma once

#include "host/editor/ScriptLanguage.h"
#include "host/editor/User.h"

#include <memory>
#include <optional>
#include <string>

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
    // A script held in memory; file_name only names it in messages. Every line is checked first,
    // so that a script with a malformed line fails before it runs; the lines are then parsed
    // again one by one as the host asks, and only the text is held.
    static base::ErrorOr<ScriptUser> from_text(std::string file_name, std::string_view text, UnknownCommands = UnknownCommands::Warn);
    // The same over a text that several users share, one for each drawing of a run.
    static base::ErrorOr<ScriptUser> from_text(std::string file_name, std::shared_ptr<std::string const> text, UnknownCommands = UnknownCommands::Warn);

    base::ErrorOr<Answer> next(Question) override;
    base::ErrorOr<void> reject(std::string_view reason) override;
    base::ErrorOr<void> reject(Question expected) override;
    base::ErrorOr<void> report_unknown_command(std::string_view name) override;
    bool has_failed() const override { return m_failure.has_value(); }

    bool is_finished() const { return !m_pending; }

private:
    ScriptUser(std::string file_name, std::shared_ptr<std::string const> text, UnknownCommands unknown_commands);
    std::string place(int line) const;
    // The line after the one handed out; the text was checked, so it parses.
    void read_ahead();

    base::Error fail(int line, std::string_view reason);

    std::string m_file_name;
    // On the heap, so that the reader's view stays put when the user moves.
    std::shared_ptr<std::string const> m_text;
    ScriptReader m_reader;
    std::optional<ScriptLine> m_pending;
    // The last line handed out, which refusals and unknown commands name; 0 before the first.
    int m_last_number { 0 };
    std::string m_last_source;
    UnknownCommands m_unknown_commands;
    std::optional<base::Error> m_failure;
};

}
