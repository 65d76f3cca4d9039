// Formatting of operating-system errors.
#include "host/base/Error.h"

#include <cstring>

namespace base {

// With what "open a.txt" and ENOENT, the message reads "open a.txt: No such file or directory".
Error Error::from_errno(std::string const& what, int error_number)
{
    return Error(what + ": " + std::strerror(error_number));
}

}
