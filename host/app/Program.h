// tessora-cad from parsed options to exit status.
#pragma once

#include "host/app/Options.h"

namespace app {

// Exit statuses of the program.
constexpr int exit_success = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

int run_program(Options const& options);

}
