// Picks in the drawing beyond a single point, in the SDK's names.
//
// Results are the ads codes: RTNORM, RTNONE (Enter, where acedInitGet allows it), RTKWORD
// (acedGetInput gives the keyword), RTERROR, RTCAN (Esc, or a script that cannot answer).
#pragma once

#include "host/sdk/AdsCodes.h"

// The opposite corner of a rectangle dragged from basePoint; both in the current UCS.
int acedGetCorner(ads_point const basePoint, char const* prompt, ads_point result);
