// Reporting of broken invariants.
#include "host/base/Verify.h"

#include <cstdio>
#include <cstdlib>

namespace base {

// Prints the expression and its place, then aborts, so nothing runs past a broken invariant.
void verification_failed(char const* expression, char const* file, int line)
{
    std::fprintf(stderr, "VERIFY(%s) failed at %s:%d\n", expression, file, line);
    std::abort();
}

}
