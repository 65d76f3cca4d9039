/*
 * Writes a drawing to text in memory and loads that text back; a refused write ends the check
 * quietly, a refused load stops the run.
 */
#include "fuzz/SavedDrawing.h"

#include "fuzz/FuzzBytes.h"
#include "host/dxf/Loader.h"
#include "host/dxf/Writer.h"

namespace fuzz {

void save_and_reload(db::Database const& drawing, std::span<db::Tags const> classes)
{
    auto saved = dxf::write_drawing_to_string(drawing, classes);
    if (saved.is_error())
        return;
    auto reloaded = dxf::load_text(saved.value(), "saved.dxf");
    if (reloaded.is_error())
        finding("the saved drawing does not load again: " + reloaded.error().message());
}

}
