// Files named on the command line, checked before a session starts so that no work is lost at its end.
#pragma once

#include "host/app/Options.h"
#include "host/base/ErrorOr.h"

namespace app {

// Fails with a usage message when --new names a file that exists (it would be replaced by an
// empty drawing), or when -o names a file in a folder that does not exist or cannot be written.
base::ErrorOr<void> check_named_files(Options const& options);

}
