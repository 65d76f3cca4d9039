// The public entry points of the loader.
#include "host/dxf/Loader.h"

#include "host/dxf/DrawingLoader.h"
#include "host/dxf/MappedFile.h"

namespace dxf {

base::ErrorOr<LoadResult> load_file(std::string const& path)
{
    MappedFile const file = TRY(MappedFile::open(path));
    return load_text(file.bytes(), path);
}

base::ErrorOr<LoadResult> load_text(std::string_view bytes, std::string name)
{
    DrawingLoader loader(bytes, std::move(name));
    return loader.run();
}

}
