// Changes to all the entities on a layer, through the layer's own index: what a layer-wide change
// walks instead of every entity of the drawing.
#pragma once

#include "host/sdk/AcDbObjectId.h"
#include "host/sdk/AcadStatus.h"

// Both walk the layer's index once with no object opened: O(entities on the layer). Nothing
// changes (eWasOpenForWrite) while one of the layer's entities is open. A layer that is not there
// gives eNullObjectId, eUnknownHandle or eWasErased; an id that is not a layer eNotThatKindOfClass.

// Erases every entity on the layer that lies in a layout (model space or a paper space); block
// definitions keep theirs.
Acad::ErrorStatus acdbEraseLayoutEntitiesOnLayer(AcDbObjectId layerId);

// Moves every entity on the first layer, in any block, onto the second; eWrongDatabase for layers
// of two drawings.
Acad::ErrorStatus acdbMoveLayerEntities(AcDbObjectId fromLayerId, AcDbObjectId toLayerId);
