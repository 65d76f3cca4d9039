// The DELETELAYER command: the layers of picked entities deleted with everything on them.
#pragma once

#include "host/sdk/AcDbObjectId.h"

void RunDeleteLayer();

// After one confirmation, each picked layer in first-picked order is emptied and its record
// deleted; a record the helper refuses keeps its layer (now empty) and shows the refusal box.
// An empty selection asks nothing.
void DeletePickedLayers(AcDbObjectIdArray const& selection);
