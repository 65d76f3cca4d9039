// Plotting a drawing's model space to picture files.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/plot/PlotOptions.h"

#include <string>

namespace db {
class Database;
}

namespace plot {

// Lines, polylines (widths, bulges), arcs, circles, points, texts in real fonts and expanded block
// references, in their colour-index colours and lineweights on white paper (see PaperPens), layers
// that are off or frozen left out.
// The file is replaced only once the whole picture is written; on an error the previous file stays.
base::ErrorOr<void> plot_to_png(db::Database const& database, std::string const& path, PlotOptions const& options);
// The same picture as scalable vector graphics, one user unit a pixel; texts become glyph outlines.
base::ErrorOr<void> plot_to_svg(db::Database const& database, std::string const& path, PlotOptions const& options);

}
