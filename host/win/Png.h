// PNG files of a canvas, through cairo's PNG support (libpng underneath).
#pragma once

#include "host/base/ErrorOr.h"
#include "host/win/Canvas.h"

#include <string>

namespace win {

// Writes an opaque RGB picture.
base::ErrorOr<void> write_png(Canvas const&, std::string const& path);
// Reads any PNG; transparent pixels come back over black.
base::ErrorOr<Canvas> read_png(std::string const& path);

}
