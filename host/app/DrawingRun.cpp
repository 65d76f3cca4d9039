// Open, run, save, plot, close.
#include "host/app/DrawingRun.h"

#include "host/db/Database.h"
#include "host/dxf/Loader.h"
#include "host/dxf/Writer.h"
#include "host/plot/Plot.h"

#include <cstdio>

namespace app {

namespace {

base::ErrorOr<std::unique_ptr<db::Database>> open_database(DrawingTask const& task)
{
    if (task.drawing.empty() || task.start_new)
        return db::Database::create_new();
    auto loaded = TRY(dxf::load_file(task.drawing));
    for (auto const& warning : loaded.warnings)
        std::fprintf(stderr, "tessora-cad: warning: %s\n", warning.message.c_str());
    return std::move(loaded.database);
}

base::ErrorOr<void> finish(db::Database const& database, DrawingTask const& task)
{
    if (task.save_to)
        TRY(dxf::save_drawing(database, *task.save_to));
    if (task.png)
        TRY(plot::plot_to_png(database, *task.png, task.plot_options));
    if (task.svg)
        TRY(plot::plot_to_svg(database, *task.svg, task.plot_options));
    return {};
}

}

base::ErrorOr<void> run_drawing(Host& host, DrawingTask const& task, UserFactory const& make_user)
{
    auto user = TRY(make_user());
    rx::Document& document = host.open_document(TRY(open_database(task)), task.drawing);
    auto result = host.run_commands(*user);
    if (!result.is_error())
        result = finish(document.database(), task);
    host.close_document(document);
    return result;
}

}
