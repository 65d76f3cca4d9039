// Any bytes as a block file that INSERT and the add-on's frames read: loaded, copied into a new
// drawing as a block, measured as a reference to it is shown, and that drawing saved and loaded again.
#include "fuzz/FuzzBytes.h"
#include "fuzz/SavedDrawing.h"
#include "host/db/BlockImport.h"
#include "host/db/Extents.h"
#include "host/dxf/Loader.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    auto source = dxf::load_text(fuzz::as_text(data, size), "block.dxf");
    if (source.is_error())
        return -1;
    auto target = db::Database::create_new();
    auto block = db::import_as_block(*target, *source.value().database, "FUZZ");
    if (block.is_error())
        return 0;
    db::ExtentsCalculator().block_extents(*block.value());
    fuzz::save_and_reload(*target);
    return 0;
}
