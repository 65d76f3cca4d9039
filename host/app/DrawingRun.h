// One drawing of a session: opened as a new document, the script run on it, saved, plotted, closed.
#pragma once

#include "host/app/DrawingSession.h"
#include "host/app/Host.h"
#include "host/base/ErrorOr.h"
#include "host/plot/PlotOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

struct DrawingTask {
    // The DXF file to open; empty for a new drawing without a name.
    std::string drawing;
    // Start a new drawing even though drawing is named (it is then saved there).
    bool start_new { false };
    std::optional<std::string> save_to;
    std::optional<std::string> png;
    std::optional<std::string> svg;
    plot::PlotOptions plot_options {};
    // A person at a terminal who ends their input is asked whether to save a changed drawing;
    // a script's end is not a question.
    bool ask_at_end { false };
};

// Makes the user who answers this drawing's questions: a fresh script run, or the terminal.
using UserFactory = std::function<base::ErrorOr<std::unique_ptr<editor::User>>()>;

// Nothing is saved or plotted when the drawing cannot be opened or the script fails; the document
// is closed in every case. When the user settled the drawing's changes themselves (CLOSE, QUIT,
// or the question at the end of a terminal's input), save_to is not written over their answer.
// Says whether the user asked to QUIT the session.
base::ErrorOr<RunEnd> run_drawing(Host& host, DrawingTask const& task, UserFactory const& make_user);

}
