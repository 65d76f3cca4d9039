// The layer-state record kept in the drawing: one xrecord per saved state in the dictionary
// "层显示记忆" of the named-object dictionary, holding a pair per layer, its name (group 1) and
// its off state (group 70, 1 = off and 0 = on), in the drawing's layer order at saving time.
#pragma once

#include "helper/ArxTypes.h"

#include "host/sdk/Resbuf.h"

inline constexpr char const* kLayerMemoryDictionary = "层显示记忆";

// The record's chain; null (nothing to write) when names is empty or the lists differ in length.
ResbufChain BuildLayerStateChain(ArxStringArray const& names, AcArray<int> const& states);
// Replaces both lists with the chain's group-1 strings and group-70 values (sign-extended),
// each in the order met; items of other groups are skipped.
void ParseLayerStateChain(resbuf const* chain, ArxStringArray& names, AcArray<int>& states);
