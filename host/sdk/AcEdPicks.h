// Picks in the drawing beyond a single point: corners, entities and selection sets, in the SDK's names.
//
// Results are the ads codes: RTNORM, RTNONE (Enter, where acedInitGet allows it), RTKWORD
// (acedGetInput gives the keyword), RTERROR, RTCAN (Esc, or a script that cannot answer).
#pragma once

#include "host/sdk/AdsCodes.h"

#include <cstdint>

struct resbuf;

// The opposite corner of a rectangle dragged from basePoint; both in the current UCS.
int acedGetCorner(ads_point const basePoint, char const* prompt, ads_point result);

// One entity of the working database and the pick point (current UCS). A pick on empty space and
// Enter are RTERROR (ERRNO 7 and 52). A null prompt asks "\n选择对象: ".
int acedEntSel(char const* prompt, ads_name entity, ads_point point);

// A selection set of the working database's entities, in the order chosen, without duplicates.
// mode null: the user selects ("\n选择对象: "); ":$": the same with the prompt prompts[0] of the
// two-text array pt1 points to; "W" and "C": window and crossing with the corners pt1 and pt2
// (ads_point, current UCS); "X": every entity on a thawed layer, or with a filter of group 8
// (a layer name) every entity on that layer; "I": the pick-first set. Other modes and filters are
// RTERROR, as is a selection with nothing in it; Esc is RTCAN. Free the set with acedSSFree.
int acedSSGet(char const* mode, void const* pt1, void const* pt2, resbuf const* filter, ads_name set);
int acedSSLength(ads_name const set, std::int32_t* length);
// The entity at index (from 0); RTERROR beyond the end or for a freed set.
int acedSSName(ads_name const set, std::int32_t index, ads_name entity);
int acedSSFree(ads_name const set);
