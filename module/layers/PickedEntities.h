// The entities gathered over the pick rounds of the layer decompose.
#pragma once

#include "host/sdk/AcDbObjectId.h"

// Appends to picked, in selection order, each entity of selection that picked does not hold yet;
// returns how many were appended.
int AppendNewPicks(AcDbObjectIdArray& picked, AcDbObjectIdArray const& selection);
