// Open, run, save, plot, close.
#include "host/app/DrawingRun.h"

#include "host/base/Utf8Text.h"
#include "host/db/BlockNesting.h"
#include "host/db/Database.h"
#include "host/dxf/Loader.h"
#include "host/dxf/Template.h"
#include "host/dxf/Writer.h"
#include "host/plot/Plot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace app {

namespace {

// A DWG file begins with its release, "AC1015" and the like; a DXF never does.
bool is_dwg_file(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    std::array<char, 6> start {};
    if (!file.read(start.data(), start.size()))
        return false;
    std::string_view const release(start.data(), start.size());
    return release.starts_with("AC") && std::all_of(release.begin() + 2, release.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// A new drawing starts from the metric template, as a CAD program's does.
base::ErrorOr<dxf::LoadResult> open_drawing(DrawingTask const& task)
{
    if (task.drawing.empty() || task.start_new)
        return dxf::new_drawing();
    if (is_dwg_file(task.drawing))
        return base::Error::from_string("DWG files are not read; save it as DXF");
    auto loaded = TRY(dxf::load_file(task.drawing));
    for (auto const& warning : loaded.warnings)
        std::fprintf(stderr, "tessora-cad: warning: %s\n", base::shown_safely(warning.message).c_str());
    return loaded;
}

// Said once for the run, however many views, plots and picks left the deeper levels out.
void warn_if_nested_past_limit(db::Database const& database)
{
    if (db::nests_past_limit(database))
        std::fprintf(stderr, "tessora-cad: warning: block references nest deeper than %d levels or in a loop; "
                             "views, plots and picks leave out what lies deeper\n",
            db::block_nesting_limit);
}

// The drawing's class records go back with it, so objects of custom classes stay readable.
base::ErrorOr<void> finish(db::Database const& database, std::vector<db::Tags> const& classes, DrawingTask const& task)
{
    if (task.save_to)
        TRY(dxf::save_drawing(database, *task.save_to, classes));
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
    auto drawing = TRY(open_drawing(task));
    rx::Document& document = host.open_document(std::move(drawing.database), task.drawing);
    host.set_user(user.get());
    auto result = host.run_commands();
    host.set_user(nullptr);
    warn_if_nested_past_limit(document.database());
    if (!result.is_error())
        result = finish(document.database(), drawing.classes, task);
    host.close_document(document);
    return result;
}

}
