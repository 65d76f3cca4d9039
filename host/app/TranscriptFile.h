// The transcript written to a file (--transcript), which reports when the file cannot take it.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/AnswerRecord.h"
#include "host/editor/Transcript.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace app {

class TranscriptFile final : public editor::AnswerRecord {
public:
    enum class Form {
        // The command line as it showed: prompts with the answers after them.
        AsShown,
        // A script that gives the session's answers again: the host's text as comment lines, and
        // each answer as its script line.
        AsScript,
    };

    static base::ErrorOr<std::unique_ptr<TranscriptFile>> create(std::string path, Form form);

    editor::TranscriptSink sink();
    // The AsScript form's answers, each after the prompt it answers.
    void answer_given() override;
    void answer_taken(std::string const& script_line) override;
    void answer_refused() override;

    // Why the file stopped taking the transcript (a full disk); nothing while it is well.
    std::optional<base::Error> const& failure() const { return m_failure; }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    TranscriptFile(std::string path, Form form, std::unique_ptr<std::FILE, Closer> file)
        : m_path(std::move(path))
        , m_form(form)
        , m_file(std::move(file))
    {
    }

    void write(std::string_view text);
    void write_as_comments(std::string_view text);
    void end_comment_line();

    std::string m_path;
    Form m_form;
    std::unique_ptr<std::FILE, Closer> m_file;
    std::optional<base::Error> m_failure;
    // AsScript: the host's text since the last line end; while an answer waits to be judged, the
    // comment lines that follow it; whether an answer ended the last line.
    std::string m_open_comment;
    std::optional<std::string> m_after_given_answer;
    bool m_after_answer { false };
};

}
