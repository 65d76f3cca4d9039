// Layers of the working database by name: listing, visibility, creating, making current, emptying,
// deleting and merging. Names compare without regard to letter case, as the layer table does.
#pragma once

#include "helper/ArxTypes.h"

#include "host/sdk/AcDbObjectId.h"

class ArxLayer {
public:
    // Replaces the list's contents with every layer name, in table order.
    static int Arx_GetCLayerNameArr(ArxStringArray& names);
    // One state per name, 1 = off and 0 = on; a name no layer has gets 0 and makes the result 0.
    static int Arx_GetLayerOffState(ArxStringArray const& names, AcArray<int>& states);
    // Any layer, the current one and "0" included.
    static int Arx_SetLayerOffState(std::string const& name, bool off);
    // All three false: thawed, unlocked and on, so that everything on the layer can be erased.
    // Freezing the current layer is refused (0) and changes nothing.
    static int Arx_SetLayerState(std::string const& name, bool off, bool frozen, bool locked);
    // Null when no layer has the name.
    static AcDbObjectId Arx_FindLayerFromName(std::string const& name);
    static int Arx_JudgeExistLayer(std::string const& name);
    // The id of the new layer, or of the layer that already has the name; null for a name the
    // table refuses (empty, or with characters a layer name cannot hold).
    static AcDbObjectId Arx_CreateLayer(std::string const& name, int colorIndex = 7);
    // Makes the layer current, creating it with colour 7 when missing. Returns the layer that
    // was current before (and stays current when the layer cannot be made current: a frozen one).
    static AcDbObjectId Arx_setLayer(std::string const& name);
    // Erases every entity on the layer in model space and paper space; block definitions keep
    // theirs. 0 when no layer has the name.
    static int Arx_DelLayerEnt(std::string const& name);
    // Deletes the layer record. Refused (0, nothing changes) for "0", "Defpoints", the current
    // layer, a layer of an external reference (its flag, or a name with "|") and a layer any
    // entity still uses, block definitions included.
    static int Arx_DelLayerRedcord(std::string const& name);
    // Moves every entity of every source layer (block definitions included) onto the target,
    // created when missing, then deletes each source record the rules above allow; the target is
    // made current first when a source was current. A source naming the target is left alone.
    // 0 for an empty target name or no sources.
    static int Arx_UniteLayer(ArxStringArray const& sources, std::string const& target);
};
