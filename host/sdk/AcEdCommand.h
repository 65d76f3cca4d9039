// Host commands run by code, in the SDK's names.
#pragma once

#include "host/sdk/AdsCodes.h"

// (type, value) pairs ending with 0: RTSTR text (an empty one is Enter), RTREAL and RTANG reals,
// RTSHORT and RTLONG integers, RTPOINT and RT3DPOINT points (ads_point). The first value names a
// command; it runs now, inside the running command, taking the following values as its answers,
// and asks the user for whatever they leave open. With CMDECHO 0 neither prompts nor answers are
// printed. RTERROR for an unknown command or value type, or when no host runs.
int acedCommand(int type, ...);
