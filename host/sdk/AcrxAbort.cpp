// Ending the program on a broken database invariant.
#include "host/sdk/AcrxAbort.h"

#include <cstdio>
#include <cstdlib>

void acrx_abort(char const* message)
{
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    std::abort();
}
