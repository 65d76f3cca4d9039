// Writing the transcript file, as shown or as a script.
#include "host/app/TranscriptFile.h"

#include <cerrno>
#include <utility>

namespace app {

base::ErrorOr<std::unique_ptr<TranscriptFile>> TranscriptFile::create(std::string path, Form form)
{
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return base::Error::from_errno("cannot write the transcript " + path, errno);
    return std::unique_ptr<TranscriptFile>(new TranscriptFile(std::move(path), form, std::move(file)));
}

editor::TranscriptSink TranscriptFile::sink()
{
    if (m_form == Form::AsShown)
        return { .write = [this](std::string_view text) { write(text); } };
    // Answers come through record_answer in their script form, not as echoes.
    return { .write = [this](std::string_view text) { write_as_comments(text); }, .shows_typing = true };
}

void TranscriptFile::write(std::string_view text)
{
    if (m_failure || text.empty())
        return;
    // Flushed at once, so that the file holds everything up to a crash or a Ctrl-C.
    if (std::fwrite(text.data(), 1, text.size(), m_file.get()) != text.size() || std::fflush(m_file.get()) != 0)
        m_failure = base::Error::from_errno("cannot write the transcript " + m_path, errno);
}

void TranscriptFile::write_as_comments(std::string_view text)
{
    for (char const c : text) {
        if (c != '\n') {
            m_open_comment.push_back(c);
            continue;
        }
        // The line end that starts the next prompt after an answer leaves no empty comment.
        if (m_after_answer && m_open_comment.empty()) {
            m_after_answer = false;
            continue;
        }
        m_after_answer = false;
        end_comment_line();
    }
}

void TranscriptFile::end_comment_line()
{
    std::string line = "# " + std::exchange(m_open_comment, {}) + "\n";
    if (m_after_given_answer)
        *m_after_given_answer += line;
    else
        write(line);
}

void TranscriptFile::answer_given()
{
    if (!m_open_comment.empty())
        end_comment_line();
    m_after_given_answer.emplace();
    m_after_answer = true;
}

void TranscriptFile::answer_taken(std::string const& script_line)
{
    std::string const after = std::move(m_after_given_answer).value_or(std::string {});
    m_after_given_answer.reset();
    write(script_line + "\n" + after);
}

void TranscriptFile::answer_refused()
{
    std::string const after = std::move(m_after_given_answer).value_or(std::string {});
    m_after_given_answer.reset();
    write(after);
}

}
