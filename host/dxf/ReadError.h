// Messages of malformed input, naming the file and the place in it.
#pragma once

#include "host/base/Error.h"

#include <cstdint>
#include <string_view>

namespace dxf {

// ASCII DXF points at lines, binary DXF at byte offsets.
enum class PositionKind {
    Line,
    ByteOffset,
};

// "plan.dxf, line 12: message" or "plan.dxf, byte 4096: message".
base::Error read_error(std::string_view file, PositionKind, std::uint64_t position, std::string_view message);

}
