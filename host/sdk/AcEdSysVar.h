// System variables by name, in the SDK's names: one-item result buffers of the variable's type.
//
// Types: RTSHORT for 16-bit integers (CMDECHO, UCSFOLLOW, LUPREC, OSMODE), RTREAL, RTSTR (CLAYER,
// UCSNAME), RT3DPOINT (UCSORG, UCSXDIR). Names ignore letter case.
#pragma once

#include "host/sdk/Resbuf.h"

// Fills result with the value; RTERROR for an unknown name or when no host runs.
int acedGetVar(char const* name, resbuf* result);
// RTERROR for an unknown name; RTREJ for a read-only variable, a value of another type or one out
// of range. RTPOINT and RT3DPOINT both set a point variable; RTSHORT and RTLONG an integer one
// when the value fits 16 bits.
int acedSetVar(char const* name, resbuf const* value);
