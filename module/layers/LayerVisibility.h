// The layer visibility commands ONALLLAYER, SELONELAYER, ONONELAYER and OFFONELAYER, and the
// step they share with DELETELAYER: from a selection to the layers of its entities.
#pragma once

#include "helper/ArxTypes.h"

#include "host/sdk/AcDbObjectId.h"

// The distinct layer names of the selection's entities, in the order first met; an entity whose
// layer cannot be read (erased, not an entity) adds nothing.
ArxStringArray CollectPickedLayers(AcDbObjectIdArray const& selection);

// Command bodies: each asks for its selection (ONALLLAYER needs none) and then works on it.
void RunOnAllLayer();
void RunSelOneLayer();
void RunOnOneLayer();
void RunOffOneLayer();

// What the commands do with a selection already made. An empty selection changes nothing,
// except in ShowOnlyPickedLayers, where a selection without readable layers turns every
// layer off.
void MakeFirstPickedLayerCurrent(AcDbObjectIdArray const& selection);
void ShowOnlyPickedLayers(AcDbObjectIdArray const& selection);
void TurnOffPickedLayers(AcDbObjectIdArray const& selection);
