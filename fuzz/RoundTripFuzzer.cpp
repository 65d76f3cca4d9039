// Any drawing the loader takes is saved and loaded again, classes and all, as a session that opens
// and saves a file does.
#include "fuzz/FuzzBytes.h"
#include "fuzz/SavedDrawing.h"
#include "host/dxf/Loader.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    auto loaded = dxf::load_text(fuzz::as_text(data, size), "fuzz.dxf");
    if (loaded.is_error())
        return -1;
    fuzz::save_and_reload(*loaded.value().database, loaded.value().classes);
    return 0;
}
