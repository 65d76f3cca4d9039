// The entities on a layer, from the layer's own index: what a layer-wide change walks instead of
// every entity of the drawing.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcadStatus.h"

// Replaces the array's contents with the live entities on the layer, in any block (model space,
// paper space, block definitions), in no particular order. O(entities on the layer).
// eNullObjectId, eUnknownHandle or eWasErased for a layer that is not there, eNotThatKindOfClass
// for an id that is not a layer.
Acad::ErrorStatus acdbGetLayerEntityIds(AcDbObjectId layerId, AcDbObjectIdArray& entityIds);
