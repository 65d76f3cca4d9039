// Properties of one entity: its layer and its colour.
#pragma once

#include "host/sdk/AcDbObjectId.h"

#include <string>

class ArxEntity {
public:
    // 0, with the name unchanged, for an id that is not a live entity (erased, not an entity, unknown).
    static int Arx_GetEntLayer(AcDbObjectId entityId, std::string& layerName);
    static int Arx_ChangeEntLayer(AcDbObjectId entityId, AcDbObjectId layerId);
    // 0 (ByBlock) to 256 (ByLayer).
    static int Arx_ChangeEntColor(AcDbObjectId entityId, int colorIndex);
};
