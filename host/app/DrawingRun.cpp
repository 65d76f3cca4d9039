// Open, run, save, plot, close.
#include "host/app/DrawingRun.h"

#include "host/app/FileCommands.h"
#include "host/db/BlockNesting.h"
#include "host/db/Database.h"
#include "host/dxf/Writer.h"
#include "host/plot/Plot.h"

#include <cstdio>

namespace app {

namespace {

// Said once for the run, however many views, plots and picks left the deeper levels out.
void warn_if_nested_past_limit(db::Database const& database)
{
    if (db::nests_past_limit(database))
        std::fprintf(stderr, "tessora-cad: warning: block references nest deeper than %d levels or in a loop; "
                             "views, plots and picks leave out what lies deeper\n",
            db::block_nesting_limit);
}

// The drawing's class records go back with it, so objects of custom classes stay readable.
base::ErrorOr<void> finish(db::Database const& database, std::vector<db::Tags> const& classes, DrawingTask const& task, bool settled_by_user,
    base::ProgressMeter* progress)
{
    if (task.save_to && !settled_by_user)
        TRY(dxf::save_drawing(database, *task.save_to, classes, progress));
    if (task.png)
        TRY(plot::plot_to_png(database, *task.png, task.plot_options));
    if (task.svg)
        TRY(plot::plot_to_svg(database, *task.svg, task.plot_options));
    return {};
}

// Commands until the user has no more or ends the drawing; a person at a terminal who ends their
// input with changes unsaved is asked first, and cancelling goes back to the prompt. True when the
// user settled the changes themselves.
base::ErrorOr<bool> run_until_done(Host& host, DrawingSession& session, bool ask_at_end)
{
    while (true) {
        TRY(host.run_commands());
        if (session.end_requested() != RunEnd::None)
            return true;
        if (!ask_at_end || !session.document()->database().is_modified())
            return false;
        if (session.settle_changes())
            return true;
    }
}

}

base::ErrorOr<RunEnd> run_drawing(Host& host, DrawingTask const& task, UserFactory const& make_user)
{
    auto user = TRY(make_user());
    DrawingSession session(host, task.save_to);
    TRY(session.open(task.drawing, task.start_new));
    FileCommands file_commands(host.editor().commands(), session);
    host.set_user(user.get());
    auto settled = run_until_done(host, session, task.ask_at_end);
    host.set_user(nullptr);
    // CLOSE and QUIT have closed nothing yet, so that the pictures show the drawing as it was left.
    auto const& database = session.document()->database();
    warn_if_nested_past_limit(database);
    if (settled.is_error())
        return settled.release_error();
    TRY(finish(database, session.classes(), task, settled.value(), host.progress()));
    return session.end_requested();
}

}
