// Any bytes as a drawing file, ASCII or binary: the loader reads them or refuses them with an error.
#include "fuzz/FuzzBytes.h"
#include "host/dxf/Loader.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    // A refused file is kept in the corpus too: the paths to each refusal are what is tried here.
    auto loaded = dxf::load_text(fuzz::as_text(data, size), "fuzz.dxf");
    (void)loaded;
    return 0;
}
