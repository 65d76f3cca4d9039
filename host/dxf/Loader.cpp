// The public entry points of the loader.
#include "host/dxf/Loader.h"

#include "host/dxf/DrawingLoader.h"
#include "host/dxf/FileContents.h"

#include <new>

namespace dxf {

base::ErrorOr<LoadResult> load_file(std::string const& path)
{
    FileContents const file = TRY(FileContents::read(path));
    return load_text(file.bytes(), path);
}

base::ErrorOr<LoadResult> load_text(std::string_view bytes, std::string name)
{
    // A drawing too large for the memory left fails its load alone; the session and its other
    // drawings go on.
    try {
        DrawingLoader loader(bytes, name);
        return loader.run();
    } catch (std::bad_alloc const&) {
        return base::Error::from_string(name + ": there is not enough memory to load the drawing");
    }
}

}
