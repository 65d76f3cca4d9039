// The drawing a run works on: OPEN and NEW replace it, the save commands write it, CLOSE and QUIT end it.
#pragma once

#include "host/app/Host.h"
#include "host/base/ErrorOr.h"
#include "host/db/Extras.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

// How a drawing's run ended besides running out of commands.
enum class RunEnd {
    None,
    Closed,  // CLOSE: the run of this drawing is over
    Quit,    // QUIT: the session is over, with whatever drawings were still to come
};

class DrawingSession {
public:
    // output is where the program's options send the drawing (-o, --save), if anywhere: a Yes to
    // the question about unsaved changes saves there, so that a person's work goes where the run
    // was told it goes.
    DrawingSession(Host& host, std::optional<std::string> output)
        : m_host(host)
        , m_output(std::move(output))
    {
    }
    ~DrawingSession() { close(); }
    DrawingSession(DrawingSession const&) = delete;
    DrawingSession& operator=(DrawingSession const&) = delete;

    // The drawing file, or a new drawing from the template when path is empty or start_new; the
    // drawing it replaces is closed without a question. Fails, keeping the present drawing, when
    // the file cannot be read.
    base::ErrorOr<void> open(std::string const& path, bool start_new);
    void close();

    Host& host() const { return m_host; }
    // Null once closed.
    rx::Document* document() const { return m_document; }
    std::vector<db::Tags> const& classes() const { return m_classes; }
    // What questions and messages call the drawing: its file name, or "Drawing1.dxf" without one.
    std::string display_name() const;

    // Writes R2000 DXF to the path, keeping a file it replaces as name.bak; the drawing is then
    // named so and unchanged.
    base::ErrorOr<void> save_as(std::string const& path);

    // "是否保存对 <name> 的修改?" for a changed drawing: Yes saves it (to the output, else to its
    // own file, asking for a name when it has none), No leaves it; false when the person cancels, or a save fails and was reported, so
    // that the caller goes back to the prompt. An unchanged drawing asks nothing and gives true.
    bool settle_changes();

    // The file name asked of the user for a save; empty when they give none. Enter takes the
    // drawing's own name.
    std::string ask_file_name();
    // Saves, telling the user what went wrong; false when nothing was saved. A .dwg name is
    // refused with "only DXF is written"; a failed save also stops a script at the line that asked.
    bool save_reported(std::string const& path);

    // What CLOSE or QUIT asked for; the runner stops the command prompt on it.
    RunEnd end_requested() const { return m_end; }
    void request_end(RunEnd end);

private:
    Host& m_host;
    rx::Document* m_document { nullptr };
    std::vector<db::Tags> m_classes;
    std::optional<std::string> m_output;
    RunEnd m_end { RunEnd::None };
};

}
