// Formatting of read errors.
#include "host/dxf/ReadError.h"

#include <string>

namespace dxf {

// Joins file name, position and message into one error text; the kind only chooses the word before
// the number.
base::Error read_error(std::string_view file, PositionKind kind, std::uint64_t position, std::string_view message)
{
    std::string text(file);
    text += kind == PositionKind::Line ? ", line " : ", byte ";
    text += std::to_string(position);
    text += ": ";
    text += message;
    return base::Error::from_string(std::move(text));
}

}
