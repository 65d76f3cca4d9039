// Always-on invariant checks: a broken invariant stops the program with its place.
#pragma once

namespace base {
[[noreturn]] void verification_failed(char const* expression, char const* file, int line);
}

#define VERIFY(expression)                                                   \
    do {                                                                     \
        if (!static_cast<bool>(expression)) [[unlikely]]                     \
            ::base::verification_failed(#expression, __FILE__, __LINE__);    \
    } while (0)

#define VERIFY_NOT_REACHED() ::base::verification_failed("not reached", __FILE__, __LINE__)
