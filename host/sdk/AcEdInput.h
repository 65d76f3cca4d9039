// The command line as the SDK shows it: printing, and asking the user for points and keywords.
//
// Results are the ads codes: RTNORM, RTNONE (Enter, where acedInitGet allows it), RTKWORD (a
// keyword; acedGetInput gives it), RTERROR, RTCAN (Esc, or a script that cannot answer).
// Points are in the current UCS.
#pragma once

#include "host/sdk/AdsCodes.h"

#include <cstddef>

// printf formatting to the command line; returns the number of bytes printed.
int acutPrintf(char const* format, ...) __attribute__((format(printf, 1, 2)));

// Control bits and keywords ("Yes No") for the next input request only.
int acedInitGet(int control, char const* keywords);

// basePoint may be null; with one, the user sees a rubber band from it.
int acedGetPoint(ads_point const basePoint, char const* prompt, ads_point result);

// The answer is copied into result, cut to fit resultSize including the terminating zero.
int acedGetKword(char const* prompt, char* result, std::size_t resultSize);
template<std::size_t N>
int acedGetKword(char const* prompt, char (&result)[N])
{
    return acedGetKword(prompt, result, N);
}

// The keyword of the last request that returned RTKWORD.
int acedGetInput(char* result, std::size_t resultSize);
template<std::size_t N>
int acedGetInput(char (&result)[N])
{
    return acedGetInput(result, N);
}
