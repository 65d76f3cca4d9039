// The public entry points of the loader.
#include "host/dxf/Loader.h"

#include "host/dxf/DrawingLoader.h"
#include "host/dxf/FileContents.h"
#include "host/dxf/TagReader.h"

#include <new>

namespace dxf {

namespace {

// An ASCII drawing holds no NUL byte: one among the first bytes refuses the file, with the fault
// the whole load would have reported first, read from the lines up to the NUL's. What follows
// 0 EOF is not read, there as in the load.
base::ErrorOr<void> refuse_nul_at_start(std::string_view first_bytes, std::string const& path)
{
    std::size_t const nul = first_bytes.find('\0');
    if (nul == std::string_view::npos || BinaryTagReader::is_binary(first_bytes))
        return {};
    std::size_t const line_end = first_bytes.find_first_of("\r\n", nul);
    TagReader reader(first_bytes.substr(0, line_end == std::string_view::npos ? first_bytes.size() : line_end + 1), path);
    Tag tag;
    while (TRY(reader.next(tag))) {
        if (tag.code == 0 && tag.text == "EOF")
            return {};
    }
    return {};
}

}

base::ErrorOr<LoadResult> load_file(std::string const& path, base::ProgressMeter* progress)
{
    FileContents const file = TRY(FileContents::read(path, {}, [&](std::string_view first_bytes) { return refuse_nul_at_start(first_bytes, path); }));
    return load_text(file.bytes(), path, progress);
}

base::ErrorOr<LoadResult> load_text(std::string_view bytes, std::string name, base::ProgressMeter* progress)
{
    base::ProgressTask task(bytes.size() > progress_shown_above_bytes ? progress : nullptr, "载入 " + name, bytes.size());
    // A drawing too large for the memory left fails its load alone; the session and its other
    // drawings go on.
    try {
        DrawingLoader loader(bytes, name, task);
        return loader.run();
    } catch (std::bad_alloc const&) {
        return base::Error::from_string(name + ": there is not enough memory to load the drawing");
    }
}

}
