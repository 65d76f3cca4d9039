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

// Erases every entity on the layer that lies in a layout (model space or a paper space); block
// definitions keep theirs. The layer's index is walked once, with no object opened: O(entities on
// the layer). Nothing is erased (eWasOpenForWrite) while one of those entities is open; the layer
// errors are those of acdbGetLayerEntityIds.
Acad::ErrorStatus acdbEraseLayoutEntitiesOnLayer(AcDbObjectId layerId);
